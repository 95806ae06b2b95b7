#include "TextObjectTestSupport.h"

#include "objects/RegisterObjectClasses.h"
#include "objects/decoration/RegisterDecorationClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/shapes/RegisterShapeClasses.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/classlib/CArchive.h"
#include "support/TestData.h"
#include "support/TempDir.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/raster/CFilterParams.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "web/export/resources/FileResource.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <cstdlib>
#include <algorithm>

void RegisterTextObjectTestClasses()
{
    static const bool done = [] {
        OrvelGDI::RegisterGraphicsClasses();
        OrvelGDI::DocResource::RegisterClasses();
        CFilterParams::RegisterClasses();
        RegisterResourceClasses();
        RegisterObjectClasses();
        RegisterDecorationClasses();
        RegisterPictureClasses();
        RegisterShapeClasses();
        RegisterTextClasses();
        RegisterTextObjectClasses();
        return true;
    }();
    (void)done;
}

std::string ArchiveBytes(const CObject& object)
{
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
    }
    return stored.Detach();
}

std::unique_ptr<CObject> ReadArchivedObject(const std::string& bytes)
{
    CMemFile loaded(bytes);
    CArchive ar(&loaded, CArchive::load);
    return std::unique_ptr<CObject>(ar.ReadNewObject());
}

std::unique_ptr<DrawObject> ArchiveRoundTrip(const DrawObject& object)
{
    std::unique_ptr<CObject> read = ReadArchivedObject(ArchiveBytes(object));
    return std::unique_ptr<DrawObject>(dynamic_cast<DrawObject*>(read.release()));
}

std::string PropertyXml(const DrawObject& object, bool saveDefaults)
{
    auto session = OCClassPropertySession::Create();
    session->SetSaveDefaults(saveDefaults);
    session->GetFork(L"Main", true)->AddProperty(L"Object")->WriteObject(object.GetOutputRuntimeClassName(), &object);
    return MainForkXml(*session);
}

std::string MainForkXml(OCClassPropertySession& session)
{
    std::string xml;
    std::wstring error;
    XMLSaveAllUsedForks(
        session,
        [&xml](const std::wstring& fork, std::string& text) {
            if (fork == L"Main")
                xml = text;
            return true;
        },
        error);
    return xml;
}

std::unique_ptr<DrawObject> PropertyRoundTrip(const DrawObject& object, bool saveDefaults)
{
    // Written and read by two sessions through the XML, as a saved document is.
    const std::string xml = PropertyXml(object, saveDefaults);
    std::wstring error;
    auto reading = OCClassPropertySession::Create();
    if (!XMLLoadFork(*reading, L"Main", xml, error))
        return nullptr;
    reading->GenerateObjectMap();
    IClassProperty* root = reading->GetFork(L"Main", false);
    IClassProperty* node = root ? root->GetChild(L"Object") : nullptr;
    IPropHandler* handler = nullptr;
    int code = 0;
    if (!node || !node->ReadObject(handler, nullptr, code)) {
        if (node)
            node->OnReadFailed(code, handler);
        return nullptr;
    }
    return std::unique_ptr<DrawObject>(dynamic_cast<DrawObject*>(handler));
}

struct TestStoryRoot::Scope {
    explicit Scope(Story::CRoot* root) : scope(root) {}
    StoryRootScope scope;
};

TestStoryRoot::TestStoryRoot()
    : root(std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000)), scope(std::make_unique<Scope>(root.get()))
{
}

TestStoryRoot::~TestStoryRoot() = default;

std::unique_ptr<Frame> MakeFrame(const CRect& rect, const std::wstring& text, int columns)
{
    auto frame = std::make_unique<Frame>();
    frame->InitialiseInRect(rect);
    frame->SetColumnCount(columns);
    frame->GetOrCreateLayout();
    frame->SetText(text);
    return frame;
}

std::wstring Filler(int words)
{
    static const wchar_t* const kWords[] = {L"sites", L"pages", L"without", L"writing", L"markup", L"flow",
                                            L"through", L"linked", L"frames", L"and", L"columns", L"alike"};
    std::wstring text;
    for (int i = 0; i < words; ++i)
        text += std::wstring(kWords[i % 12]) + L" ";
    return text;
}

void WriteSeedsIfAsked(const std::string& prefix, const std::string& what, const DrawObject& object)
{
    if (!std::getenv("VT_WRITE_SEEDS"))
        return;
    std::string name = prefix + "_" + what + ".bin";
    std::replace(name.begin(), name.end(), ' ', '_');
    const std::filesystem::path corpus = vt::test::TestDataDir() / ".." / ".." / "fuzz" / "corpus";
    vt::test::WriteFileBytes(corpus / "draw_archive" / name, ArchiveBytes(object));
    std::filesystem::path xml = corpus / "draw_props" / name;
    vt::test::WriteFileBytes(xml.replace_extension(".xml"), PropertyXml(object));
}

void ExpectDamagedRecordsRefused(const std::string& bytes, const Story::CRoot& root, bool flipsLeaveNoStory)
{
    const size_t stories = root.GetStoryCount();
    for (size_t cut = 0; cut < bytes.size(); cut += 1 + bytes.size() / 200) {
        try {
            ReadArchivedObject(bytes.substr(0, cut));
            ADD_FAILURE() << "a record cut at " << cut << " of " << bytes.size() << " read";
        } catch (const CArchiveException&) {
        }
        ASSERT_EQ(root.GetStoryCount(), stories) << "cut at " << cut;
    }
    for (size_t at = 0; at < bytes.size(); at += 1 + bytes.size() / 300) {
        std::string damaged = bytes;
        damaged[at] = char(damaged[at] ^ 0x5A);
        try {
            ReadArchivedObject(damaged);
        } catch (const CArchiveException&) {
        }
        if (flipsLeaveNoStory) {
            ASSERT_EQ(root.GetStoryCount(), stories) << "flipped at " << at;
        }
    }
}
