#include "app/settings/AppAttributeDefaults.h"
#include "app/settings/AppAttributesMgr.h"
#include "app/settings/DocAttributesMgr.h"
#include "app/settings/DocumentDefaults.h"
#include "app/settings/RegisterSettingsClasses.h"
#include "app/settings/SettingsFile.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using vt::test::ReadFileBytes;

namespace {

// A setting whose property form cannot be written, to make a save fail.
class StUnwritable : public CObject, public virtual IPropHandler {
    VT_DECLARE_DYNAMIC(StUnwritable)
public:
    bool GetProperties(IClassProperty*) const override { return false; }
    bool SetProperties(IClassProperty*) override { return false; }
    const char* GetRuntimeClassName() const override { return "StUnwritable"; }
};
VT_IMPLEMENT_DYNAMIC(StUnwritable, CObject)

class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (OrvelGDI::RegisterGraphicsClasses(), RegisterSettingsClasses(), true);
        (void)once;
        // Every test starts from a first run: no archive, no store values.
        fs::remove(AppAttributesMgr::GetSettingsFileName());
        Store().DeleteKey(L"Attributes");
        Store().DeleteKey(L"Directories");
    }
    static OCRegistry& Store() { return *OCAppRegistry::Instance().GetRegistry(0); }
};

uint32_t FillColour(const OCAttributesMgr& mgr, const wchar_t* key)
{
    const CObject* object = nullptr;
    if (!mgr.GetConst(key, object))
        return 0xDEADBEEF;
    const auto* fill = DynamicDowncast<OrvelGDI::CFillSolid>(object);
    return fill ? fill->GetColour().GetUntintedRGB() : 0xDEADBEEF;
}

} // namespace

TEST_F(SettingsTest, FirstRunHoldsEveryCodedDefault)
{
    AppAttributesMgr mgr;
    EXPECT_FALSE(mgr.LoadDefaultConfiguration());  // nothing stored yet

    const struct {
        const wchar_t* key;
        int value;
    } ints[] = {
        {L"AutoSave Interval", 900000}, {L"Undo/Redo Levels", 99}, {L"Margin Colour", 0xFF8000},
        {L"Nudge Distance", 750},       {L"Picture Import Type", -1}, {L"DefaultFrameColumnGap", 8504},
        {L"DefaultOrientation", 1},     {L"AnchoredObject H Align", 2}, {L"DefaultPolyFillMode", 1},
    };
    for (const auto& c : ints)
        EXPECT_EQ(mgr.GetInt(c.key, -12345), c.value) << testing::PrintToString(std::wstring(c.key));
    const struct {
        const wchar_t* key;
        bool value;
    } bools[] = {
        {L"AutoSave Enabled", true}, {L"Preview All Text Styles", true}, {L"Save Preserves Backups", false},
        {L"Print Multi-threaded Preview", false}, {L"AnchoredObject Is Floating", true},
        {L"Line Widths In Points", false},
    };
    for (const auto& c : bools) {
        EXPECT_EQ(mgr.GetType(c.key), OCAttributesMgr::Type::Bool) << testing::PrintToString(std::wstring(c.key));
        EXPECT_EQ(mgr.GetBool(c.key, !c.value), c.value) << testing::PrintToString(std::wstring(c.key));
    }
    EXPECT_EQ(mgr.GetDouble(L"Grid Dots Value", 0), 15000.0);
    EXPECT_EQ(mgr.GetDouble(L"AnchoredObject Inline Scale", 0), 100.0);
    EXPECT_EQ(mgr.GetString(L"Colour Scheme"), L"Default");
    EXPECT_EQ(mgr.GetString(L"Default Palette"), L"Standard RGB.plt");
    EXPECT_EQ(mgr.GetString(L"DefaultLanguage"), L"English (UK)");
    EXPECT_TRUE(mgr.HasKey(L"Kindlegen Location"));
    EXPECT_FALSE(mgr.GetString(L"Author Name").empty());
    EXPECT_EQ(mgr.GetString(L"Wrap Borders Text"), L"4500,4500,4500,4500");
    EXPECT_EQ(mgr.GetString(L"Wrap Borders Inline"), L"0,0,0,0");
    EXPECT_EQ(FillColour(mgr, L"DefaultBrushFill"), 0xFFFFFFu);
    EXPECT_EQ(FillColour(mgr, L"DefaultShapedFramePenFill"), 0x000000u);
    const CObject* line = nullptr;
    ASSERT_TRUE(mgr.GetConst(L"DefaultLineStyle", line));
    ASSERT_NE(DynamicDowncast<OrvelGDI::CLineStyleSolid>(line), nullptr);
    EXPECT_EQ(DynamicDowncast<OrvelGDI::CLineStyleSolid>(line)->GetWidth(), 750);
}

TEST_F(SettingsTest, StoreWinsOverArchiveWhichWinsOverDefaults)
{
    {
        AppAttributesMgr first;
        first.LoadDefaultConfiguration();
        first.Set(L"Undo/Redo Levels", 5);
        first.Set(L"Snapping", false);
        first.Set(L"Nudge Distance", L"wrong type");  // replaced by the default at the next start
        ASSERT_TRUE(first.Save());
    }
    Store().SetBool(L"Attributes", L"Snapping", true);
    Store().Set(L"Attributes", L"Guide Colour", 0x00FF00);

    AppAttributesMgr second;
    EXPECT_TRUE(second.LoadDefaultConfiguration());
    EXPECT_EQ(second.GetInt(L"Undo/Redo Levels", 0), 5);  // survives the coded defaults
    EXPECT_TRUE(second.GetBool(L"Snapping", false));      // the store's value wins
    EXPECT_EQ(second.GetInt(L"Guide Colour", 0), 0x00FF00);
    EXPECT_EQ(second.GetInt(L"Nudge Distance", 0), 750);

    // Saving rewrites the store's values; a key the store lacks reaches only the archive.
    second.Set(L"Guide Colour", 0x0000FF);
    second.Set(L"Margin Colour", 0x123456);
    ASSERT_TRUE(second.Save());
    EXPECT_EQ(Store().GetInt(L"Attributes", L"Guide Colour"), 0x0000FF);
    EXPECT_FALSE(Store().HasValue(L"Attributes", L"Margin Colour"));
    AppAttributesMgr third;
    third.LoadDefaultConfiguration();
    EXPECT_EQ(third.GetInt(L"Margin Colour", 0), 0x123456);
}

TEST_F(SettingsTest, AFailedSaveKeepsThePreviousArchive)
{
    AppAttributesMgr mgr;
    mgr.LoadDefaultConfiguration();
    ASSERT_TRUE(mgr.Save());
    const fs::path file = AppAttributesMgr::GetSettingsFileName();
    const std::string before = ReadFileBytes(file);
    ASSERT_FALSE(before.empty());

    Store().Set(L"Attributes", L"Guide Colour", 255);
    mgr.Set(L"Undo/Redo Levels", 7);
    mgr.Set(L"Guide Colour", 0x00FF00);
    mgr.Set(L"Broken", std::unique_ptr<CObject>(new StUnwritable));
    EXPECT_FALSE(mgr.Save());
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(Store().GetInt(L"Attributes", L"Guide Colour"), 0x00FF00);  // the store layer is still written
    AppAttributesMgr reread;
    reread.LoadDefaultConfiguration();
    EXPECT_EQ(reread.GetInt(L"Undo/Redo Levels", 0), 99);
}

TEST_F(SettingsTest, PasteboardDefaultFollowsTheWorkspaceColour)
{
    const struct {
        uint32_t workspace;
        uint32_t expected;
    } cases[] = {
        {0x808080, 0x888888},  // grey in the middle
        {0x7D837E, 0x888888},  // every channel within 7 of 128 and of each other
        {0x808088, 0x808088},  // red 136: 8 away from 128
        {0x888080, 0x888080},  // blue differs from red by 8
        {0xABABAB, 0xABABAB},
        {0xFF0000, 0xFF0000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasteboardDefaultColour(c.workspace), c.expected) << std::hex << c.workspace;

    SetWorkspaceColourProvider([] { return 0x7F7F7Fu; });
    AppAttributesMgr mgr;
    mgr.RegisterDefaults();
    SetWorkspaceColourProvider({});
    EXPECT_EQ(mgr.GetInt(L"Pasteboard Paper Colour 3", 0), 0x888888);
}

TEST_F(SettingsTest, DocumentManagersStartFromTheApplicationsValues)
{
    AppAttributesMgr& app = GetAppAttributesMgr();
    app.RemoveAll();
    app.RegisterDefaults();
    app.Set(L"DefaultOrientation", 0);
    app.Set(L"DefaultBrushFill", std::unique_ptr<CObject>(new OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x00FF00))));

    DocAttributesMgr empty;
    EXPECT_EQ(empty.GetCount(), 0u);

    CObject* document = nullptr;
    DocAttributesMgr doc(document);
    EXPECT_EQ(doc.GetInt(L"DefaultOrientation", 1), 0);
    EXPECT_EQ(FillColour(doc, L"DefaultBrushFill"), 0x00FF00u);
    const CObject* mine = nullptr;
    const CObject* theirs = nullptr;
    ASSERT_TRUE(doc.GetConst(L"DefaultBrushFill", mine));
    ASSERT_TRUE(app.GetConst(L"DefaultBrushFill", theirs));
    EXPECT_NE(mine, theirs);  // a copy, not shared
    EXPECT_FALSE(doc.HasKey(L"AutoSave Enabled"));  // application-only keys stay out

    // Save as defaults: the application takes the document's values and saves them.
    doc.Set(L"WebSiteOptimise", 3);
    doc.Set(L"DefaultPenFill", std::unique_ptr<CObject>(new OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x0000FF))));
    ASSERT_TRUE(SaveDocumentSettingsAsAppDefaults(doc));
    EXPECT_EQ(app.GetInt(L"WebSiteOptimise", 0), 3);
    DocAttributesMgr fromFile;
    ASSERT_TRUE(LoadSettingsFile(AppAttributesMgr::GetSettingsFileName(), fromFile));
    EXPECT_EQ(fromFile.GetInt(L"WebSiteOptimise", 0), 3);
    EXPECT_EQ(FillColour(fromFile, L"DefaultPenFill"), 0x0000FFu);
    app.RemoveAll();
}

TEST_F(SettingsTest, TextDefaultsKeysAndDirection)
{
    EXPECT_STREQ(GetDefaultTextAttsKey(0), L"DefaultFrameTextAtts");
    EXPECT_STREQ(GetDefaultTextAttsKey(7), L"DefaultArtisticTextTextAttsR2l");
    EXPECT_EQ(GetDefaultTextAttsKey(8), nullptr);
    EXPECT_EQ(GetDefaultTextAttsKey(-1), nullptr);

    OCAttributesMgr mgr;
    EXPECT_EQ(GetDefaultStoryDirection(mgr), 0);
    for (auto [stored, read] : {std::pair{0, 0}, {1, 1}, {2, 0}, {-1, 0}}) {
        mgr.Set(L"DefaultStoryDirection", stored);
        EXPECT_EQ(GetDefaultStoryDirection(mgr), read) << stored;
    }
}

TEST_F(SettingsTest, TransformedFillSettingsLeaveTheirSourcesAlone)
{
    AppAttributesMgr mgr;
    OrvelGDI::CFillLinear fill;
    fill.SetControls({0, 0}, {1000, 0});
    SetTransformedSetting(mgr, L"Gradient", &fill, O2DLtTranslate(100, 50));
    EXPECT_EQ(fill.GetControl(0).x, 0);

    auto back = GetTransformedSetting(mgr, L"Gradient", O2DLtTranslate(-100, -50));
    ASSERT_NE(back, nullptr);
    auto* linear = DynamicDowncast<OrvelGDI::CFillLinear>(back.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_EQ(linear->GetControl(1).x, 1000);
    EXPECT_EQ(linear->GetControl(1).y, 0);
    // Reading twice gives the same result: the stored fill is not moved by a read.
    auto again = GetTransformedSetting(mgr, L"Gradient", O2DLtTranslate(-100, -50));
    EXPECT_EQ(DynamicDowncast<OrvelGDI::CFillLinear>(again.get())->GetControl(1).x, 1000);

    SetTransformedSetting(mgr, L"Nothing", nullptr, O2DLtTranslate(1, 1));
    EXPECT_FALSE(mgr.HasKey(L"Nothing"));
    EXPECT_EQ(GetTransformedSetting(mgr, L"Nothing", O2DLtTranslate(1, 1)), nullptr);
}
