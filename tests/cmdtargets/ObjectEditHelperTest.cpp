#include "TargetTestSupport.h"
#include "../document/DocumentTestObjects.h"

#include "cmdtargets/ClipboardFormat.h"
#include "cmdtargets/ICommandPrompt.h"
#include "cmdtargets/InsertCmdTarget.h"
#include "cmdtargets/ObjectEditHelper.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/PictureFieldObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/GroupObject.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/ResourceManager.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

struct OnePicture : ICommandPrompt {
    bool ChoosePictures(bool several, PictureChoice& choice) override
    {
        askedForSeveral = several;
        choice.files = {file};
        return true;
    }
    bool ChooseTextFile(std::filesystem::path&) override { return false; }
    bool ChooseColour(uint32_t&) override { return false; }
    std::filesystem::path file = vt::test::TestDataDir() / "pictures" / "bitmap_object.png";
    bool askedForSeveral = true;
};

void RegisterPictures()
{
    static const bool registered = [] {
        OrvelGDI::DocResource::RegisterClasses();
        RegisterPictureClasses();
        return true;
    }();
    (void)registered;
}

} // namespace

TEST(ObjectEditHelper, EditCommandOfEachKind)
{
    RegisterPictures();
    BitmapObject picture;
    PictureFieldObject mergePicture;
    GroupObject group;
    QuickShape shape;
    const std::pair<const DrawObject*, uint32_t> cases[] = {
        {&picture, 41149}, {&mergePicture, 41149}, {&group, 0}, {&shape, 0}, {nullptr, 0},
    };
    for (const auto& [object, id] : cases)
        EXPECT_EQ(ObjectEditHelper::GetEditCommandId(object), id)
            << (object ? object->GetRuntimeClass()->m_lpszClassName : "null");
    ObjectEditHelper helper(nullptr);
    EXPECT_FALSE(helper.EditObject(nullptr, &mergePicture)) << "a merge picture is not replaced";
    EXPECT_FALSE(helper.EditObject(nullptr, &shape));
}

TEST(ObjectEditHelper, FitSizeKeepsProportions)
{
    vt::test::PlacedObject box(CRect(0, 0, 150, 200));
    struct Case {
        CSize in;
        CSize out;
    };
    const Case cases[] = {
        {{300, 100}, {150, 50}},
        {{100, 400}, {50, 200}},
        {{100, 100}, {100, 100}},
        {{301, 100}, {150, 50}},
    };
    for (const Case& c : cases) {
        CSize size = c.in;
        ObjectEditHelper::FitSizeInObject(&box, size);
        EXPECT_EQ(size, c.out) << c.in.cx << "x" << c.in.cy;
    }
}

TEST(ObjectEditHelper, ReplacePictureIsOneUndoStepAndSelectsTheNewPicture)
{
    RegisterPictures();
    BoundTarget<InsertCmdTarget> f;
    OnePicture prompt;
    SetCommandPrompt(&prompt);
    f.view.engine.SetCurrentPage(0);
    std::vector<DrawObject*> inserted = f.target.InsertPictures({prompt.file}, true);
    ASSERT_EQ(inserted.size(), 1u);
    DrawObject* old = inserted[0];
    const CRect oldBox = old->GetSpreadBounds();
    f.Select({old});
    EXPECT_TRUE(f.Update(InsertCmdTarget::ID_REPLACE_PICTURE).enabled);
    f.Run(InsertCmdTarget::ID_REPLACE_PICTURE);
    EXPECT_FALSE(prompt.askedForSeveral);
    DrawObject* now = f.view.selection.GetSingleObject();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, old);
    EXPECT_EQ(now->GetSpreadBounds(), oldBox) << "the new picture takes the old one's place";
    EXPECT_EQ(now->GetDrawParent(), f.doc.PageSpread(0)->GetPrimaryLayer());
    EXPECT_EQ(old->GetDrawParent(), nullptr);
    f.doc.Stack().Undo();
    EXPECT_EQ(old->GetDrawParent(), f.doc.PageSpread(0)->GetPrimaryLayer());

    f.Select({old, now});
    EXPECT_FALSE(f.Update(InsertCmdTarget::ID_REPLACE_PICTURE).enabled) << "two objects";
    SetCommandPrompt(nullptr);
}

// The new picture comes through the program's filter manager: a file the
// document holds is not read again, and a file that fails is told of.
TEST(ObjectEditHelper, ReplacePictureReusesThePictureTheDocumentHoldsAndTellsAFailure)
{
    RegisterPictures();
    InstallDocumentResourceTables();
    vt::test::RecordingPrompt messages;
    SetDocumentPrompt(&messages);
    BoundTarget<InsertCmdTarget> f;
    OnePicture prompt;
    SetCommandPrompt(&prompt);
    f.view.engine.SetCurrentPage(0);
    std::vector<DrawObject*> inserted = f.target.InsertPictures({prompt.file}, true);
    ASSERT_EQ(inserted.size(), 1u);
    auto* old = dynamic_cast<BitmapObject*>(inserted[0]);
    ASSERT_NE(old, nullptr);
    auto* table = dynamic_cast<ResourceManager*>(f.doc.doc.GetResourceTable());
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->AddResource(old->GetResource()));

    f.Select({old});
    f.Run(InsertCmdTarget::ID_REPLACE_PICTURE);
    auto* now = dynamic_cast<BitmapObject*>(f.view.selection.GetSingleObject());
    ASSERT_NE(now, nullptr);
    ASSERT_NE(now, old);
    EXPECT_EQ(now->GetResource(), old->GetResource()) << "the same file, the same resource";
    EXPECT_TRUE(messages.messages.empty());

    vt::test::TempDir dir;
    prompt.file = dir / "gone.png";
    f.Run(InsertCmdTarget::ID_REPLACE_PICTURE);
    EXPECT_EQ(f.view.selection.GetSingleObject(), now) << "nothing replaced";
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0], L"Failed to load file " + prompt.file.wstring()) << "not called an empty file";
    SetCommandPrompt(nullptr);
    SetDocumentPrompt(nullptr);
}

TEST(ClipboardRoundTrip, APastedPictureStillShowsItsImage)
{
    RegisterPictures();
    BoundTarget<InsertCmdTarget> f;
    f.view.engine.SetCurrentPage(0);
    std::vector<DrawObject*> inserted =
        f.target.InsertPictures({vt::test::TestDataDir() / "pictures" / "bitmap_object.png"}, true);
    ASSERT_EQ(inserted.size(), 1u);
    f.Select({inserted[0]});
    const std::string bytes = ClipboardFormat::EncodeObjects(f.view.selection);
    auto pasted = ClipboardFormat::DecodeObjects(bytes);
    ASSERT_EQ(pasted.size(), 1u);
    auto* copy = DynamicDowncast<BitmapObject>(pasted[0].get());
    ASSERT_NE(copy, nullptr);
    CSize original, copied;
    ASSERT_TRUE(static_cast<BitmapObject*>(inserted[0])->GetPixelSize(original));
    ASSERT_TRUE(copy->GetPixelSize(copied));
    EXPECT_EQ(copied, original);
}

// A file that is no picture, or is not there, is told of once and the other
// files still come in; an empty file stops the insert before anything is read.
TEST(InsertPicture, AFileThatCannotBeReadIsToldOnceAndTheOthersComeIn)
{
    RegisterPictures();
    vt::test::TempDir dir;
    const std::filesystem::path notAPicture = dir / "notes.png";
    vt::test::WriteFileBytes(notAPicture, "not a picture at all");
    const std::filesystem::path empty = dir / "empty.png";
    vt::test::WriteFileBytes(empty, "");
    const std::filesystem::path missing = dir / "gone.png";
    struct Case {
        std::filesystem::path file;
        size_t inserted;
        std::wstring message;
    };
    const Case cases[] = {
        {notAPicture, 1, L"Failed to load file " + notAPicture.wstring()},
        {missing, 1, L"Failed to load file " + missing.wstring()},
        {empty, 0, L"File '" + empty.wstring() + L"' is an empty file.\r\n\r\nEmpty files cannot be inserted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        vt::test::RecordingPrompt prompt;
        SetDocumentPrompt(&prompt);
        BoundTarget<InsertCmdTarget> f;
        f.view.engine.SetCurrentPage(0);
        std::vector<DrawObject*> inserted =
            f.target.InsertPictures({c.file, vt::test::TestDataDir() / "pictures" / "bitmap_object.png"}, true);
        EXPECT_EQ(inserted.size(), c.inserted);
        ASSERT_EQ(prompt.messages.size(), 1u);
        EXPECT_EQ(prompt.messages[0], c.message);
        SetDocumentPrompt(nullptr);
    }
}
