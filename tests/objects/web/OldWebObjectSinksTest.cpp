#include "objects/PictureObject.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/web/OldWebObjectSinks.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/GifCodec.h"
#include "web/export/resources/FileResource.h"
#include "platform/kernel/CVariant.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct TestHost : IReplaceSinkHost {
    bool answer = false;
    int questions = 0;
    std::vector<std::wstring> deletedNames;

    bool AskYesNo(const std::wstring&) override { return ++questions, answer; }
    std::unique_ptr<DrawObject> ClonePlaceholder() override { return std::make_unique<PictureObject>(); }
    void DeleteObjects(const std::vector<DrawObject*>& objects) override
    {
        for (DrawObject* o : objects)
            deletedNames.push_back(o->GetObjectName());
    }
};

// A stored entry of the given class, made from a picture 3 by 1 inches.
IClassProperty* StoredAs(IClassProperty* root, const wchar_t* key, const wchar_t* className)
{
    // Each source lives on: the session knows written objects by address.
    static std::vector<std::unique_ptr<PictureObject>> sources;
    sources.push_back(std::make_unique<PictureObject>());
    sources.back()->SetSize(CSize(216000, 72000));
    IClassProperty* node = root->AddProperty(key);
    node->WriteObject("PictureObject", sources.back().get());
    node->AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(std::wstring(className)));
    return node;
}

std::unique_ptr<DrawObject> Read(IClassProperty* root, const wchar_t* key)
{
    int error = 0;
    DrawObject* object = nullptr;
    ReadPropertyObject(root, key, object, nullptr, error);
    return std::unique_ptr<DrawObject>(object);
}

} // namespace

TEST(OldWebObjectSinks, OldKindsBecomeNumberedPlaceholdersAfterOneQuestion)
{
    RegisterObjectClasses();
    RegisterPictureClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Root");
    StoredAs(root, L"A", L"LMRolloverObject");
    StoredAs(root, L"B", L"RolloverObject");
    StoredAs(root, L"C", L"LMRolloverObject");
    StoredAs(root, L"D", L"SoundObject");

    TestHost host;
    OldWebObjectSinks sinks(host);
    ASSERT_EQ(sinks.GetSinks().size(), 7u);
    sinks.ResetCounters();
    sinks.Register(session.get());
    const std::vector<std::pair<const wchar_t*, std::wstring>> expected = {
        {L"A", L"Replaced Limnera Rollover 1"},
        {L"B", L"Replaced Rollover 1"},
        {L"C", L"Replaced Limnera Rollover 2"},
        {L"D", L"Replaced  1"},
    };
    for (const auto& [key, name] : expected) {
        std::unique_ptr<DrawObject> read = Read(root, key);
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(read->GetObjectName(), name);
        EXPECT_EQ(read->GetObjectSize(), CSize(216000, 72000)) << "the placeholder takes the stored box";
    }
    EXPECT_EQ(host.questions, 1);
    bool deleted = true;
    EXPECT_EQ(sinks.Finish(&deleted), OldWebObjectSinks::kPlaceholderMade);
    EXPECT_FALSE(deleted);
    EXPECT_TRUE(host.deletedNames.empty());
    EXPECT_NE(OldWebObjectSinks::GetLoadMessage(OldWebObjectSinks::kPlaceholderMade, false).find(L"placeholder"),
              std::wstring::npos);
    EXPECT_TRUE(OldWebObjectSinks::GetLoadMessage(0, false).empty());

    // The next load counts from one again and asks again.
    sinks.ResetCounters();
    EXPECT_EQ(Read(root, L"A")->GetObjectName(), L"Replaced Limnera Rollover 1");
    EXPECT_EQ(host.questions, 2);
    sinks.Unregister(session.get());
    EXPECT_EQ(session->GetReplaceObjectSink("LMRolloverObject"), nullptr);
}

TEST(OldWebObjectSinks, KindsThisVersionMakesLoadAsThemselves)
{
    RegisterObjectClasses();
    RegisterPictureClasses();
    RegisterWebObjectClasses();
    auto session = OCClassPropertySession::Create();
    TestHost host;
    OldWebObjectSinks sinks(host);
    sinks.Register(session.get());
    // Animated GIFs, marquees and applets are made by this version: an
    // ordinary save and load keeps them instead of turning them into placeholders.
    EXPECT_EQ(session->GetReplaceObjectSink("AnimatedGIFObject"), nullptr);
    EXPECT_EQ(session->GetReplaceObjectSink("AnimatedMarqueeObject"), nullptr);
    EXPECT_EQ(session->GetReplaceObjectSink("JavaAppletObject"), nullptr);
    EXPECT_NE(session->GetReplaceObjectSink("RolloverObject"), nullptr);
    sinks.Unregister(session.get());
}

TEST(OldWebObjectSinks, PlaceholdersGoAtTheEndWhenTheUserChoseToDelete)
{
    RegisterObjectClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Root");
    StoredAs(root, L"A", L"LMRolloverObject");
    StoredAs(root, L"B", L"VideoObject");
    TestHost host;
    host.answer = true;
    OldWebObjectSinks sinks(host);
    sinks.Register(session.get());
    std::unique_ptr<DrawObject> a = Read(root, L"A");
    std::unique_ptr<DrawObject> b = Read(root, L"B");
    EXPECT_TRUE(host.deletedNames.empty()) << "nothing goes before the load ends";
    bool deleted = false;
    const int flags = sinks.Finish(&deleted);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(host.deletedNames, (std::vector<std::wstring>{L"Replaced Limnera Rollover 1", L"Replaced  1"}));
    EXPECT_NE(OldWebObjectSinks::GetLoadMessage(flags, deleted).find(L"removed"), std::wstring::npos);
    EXPECT_EQ(sinks.Finish(), 0) << "Finish clears the flags";
    sinks.Unregister(session.get());
}

TEST(OldWebObjectSinks, AnAnimatedGIFThatCannotBeMadeBecomesAPictureOfItsFirstFrame)
{
    RegisterObjectClasses();
    RegisterPictureClasses();
    OrvelGDI::DocResource::RegisterClasses();
    RegisterResourceClasses();
    auto session = OCClassPropertySession::Create();
    OrvelGDI::CLtBitmap frame;
    ASSERT_TRUE(frame.Create(5, 3, 24));
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir.Path() / "spinner.gif", OrvelGDI::GifCodec::Write(frame));
    Kernel::CPtr<AnimatedGIFResource> gif(new AnimatedGIFResource);
    ASSERT_TRUE(gif->Create(dir.Path() / "spinner.gif", true));
    AnimatedGIFObject stored(gif.get());
    IClassProperty* node = session->CreateProperty(L"Stored");
    stored.GetProperties(node);
    IClassProperty* empty = session->CreateProperty(L"Empty");
    stored.DrawObject::GetProperties(empty);

    TestHost host;
    OldWebObjectSinks sinks(host);
    IObjectSink& sink = *sinks.GetSinks().back();
    ASSERT_EQ(std::string(sink.GetClassName()), "AnimatedGIFObject");
    std::unique_ptr<IPropHandler> converted(sink.Replace(node));
    auto* picture = dynamic_cast<BitmapObject*>(converted.get());
    ASSERT_NE(picture, nullptr);
    CSize pixels;
    ASSERT_TRUE(picture->GetPixelSize(pixels));
    EXPECT_EQ(pixels, CSize(5, 3));
    EXPECT_EQ(host.questions, 0) << "a conversion asks nothing";

    // A record without its GIF falls back to the placeholder.
    std::unique_ptr<IPropHandler> placeholder(sink.Replace(empty));
    ASSERT_NE(dynamic_cast<PictureObject*>(placeholder.get()), nullptr);
    EXPECT_EQ(dynamic_cast<BitmapObject*>(placeholder.get()), nullptr);
    EXPECT_EQ(static_cast<DrawObject&>(*dynamic_cast<PictureObject*>(placeholder.get())).GetObjectName(), L"Replaced  1");
    EXPECT_EQ(sinks.Finish(), OldWebObjectSinks::kPlaceholderMade);
}
