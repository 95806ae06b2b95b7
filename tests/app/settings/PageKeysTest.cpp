#include "app/settings/AppAttributesMgr.h"
#include "app/settings/DocAttributesMgr.h"
#include "app/settings/DocumentDefaults.h"
#include "app/settings/RegisterSettingsClasses.h"
#include "SettingsRoundTrip.h"
#include "document/Layout.h"
#include "document/PageSize.h"
#include "platform/common/page/OCPaperSize.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/print/CDocPrintInfo.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class PageKeysTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (OrvelGDI::RegisterGraphicsClasses(), RegisterSettingsClasses(), true);
        (void)once;
    }

    template <class T>
    static const T* Held(const OCAttributesMgr& mgr, const wchar_t* key)
    {
        const CObject* held = nullptr;
        return mgr.GetConst(key, held) ? DynamicDowncast<T>(held) : nullptr;
    }

    // A page size, a layout and a logo layout away from their defaults.
    static void Customise(OCAttributesMgr& mgr)
    {
        PageSize size(L"Wide", 842000, 595000);
        size.SetUnit(OCUnit::UnitId(2));
        ASSERT_TRUE(mgr.Set(L"DefaultPageSizeObj", size));
        Layout layout;
        layout.SetMargins(CRect(36000, 18000, 36000, 18000));
        layout.SetColumns(2);
        layout.InsertGridGuide(CGridGuides{true, false, 100, 72000, 9000}, 0);
        ASSERT_TRUE(mgr.Set(L"DefaultLayout", layout));
        Layout logo;
        logo.SetCentreGuides(true);
        logo.SetBleed(4500);
        ASSERT_TRUE(mgr.Set(L"DefaultLogoLayout", logo));
    }

    static void ExpectSame(const OCAttributesMgr& read, const OCAttributesMgr& expected)
    {
        for (const wchar_t* key : {L"DefaultLayout", L"DefaultLogoLayout"}) {
            const Layout* got = Held<Layout>(read, key);
            const Layout* want = Held<Layout>(expected, key);
            ASSERT_TRUE(got && want) << "key " << key;
            EXPECT_TRUE(got->IsEqual(*want)) << "key " << key;
        }
        const PageSize* got = Held<PageSize>(read, L"DefaultPageSizeObj");
        const PageSize* want = Held<PageSize>(expected, L"DefaultPageSizeObj");
        ASSERT_TRUE(got && want);
        EXPECT_TRUE(got->IsEqual(*want));
    }
};

TEST_F(PageKeysTest, DefaultsAreTheCustomPageAndPlainLayouts)
{
    DocAttributesMgr empty;
    DocAttributesMgr mgr;
    RegisterDocumentDefaults(mgr, empty);

    const PageSize* size = Held<PageSize>(mgr, L"DefaultPageSizeObj");
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->GetName(), OCPaperSize::GetPaperNameFor(OCPaperSize::kCustom));
    EXPECT_EQ(size->GetSize(), CSize(720000, 750000));

    const Layout* layout = Held<Layout>(mgr, L"DefaultLayout");
    ASSERT_NE(layout, nullptr);
    EXPECT_TRUE(layout->IsEqual(Layout()));
    const Layout* logo = Held<Layout>(mgr, L"DefaultLogoLayout");
    ASSERT_NE(logo, nullptr);
    EXPECT_TRUE(logo->GetCentreGuides());
    Layout plain(*logo);
    plain.SetCentreGuides(false);
    EXPECT_TRUE(plain.IsEqual(Layout()));

    // A value of the wrong kind under a key gives way to the default.
    DocAttributesMgr wrong;
    ASSERT_TRUE(wrong.Set(L"DefaultLayout", PageSize(9)));
    DocAttributesMgr fixed;
    RegisterDocumentDefaults(fixed, wrong);
    ASSERT_NE(Held<Layout>(fixed, L"DefaultLayout"), nullptr);
}

TEST_F(PageKeysTest, PageKeysSurviveBagArchiveAndCopy)
{
    DocAttributesMgr empty;
    DocAttributesMgr mgr;
    RegisterDocumentDefaults(mgr, empty);
    Customise(mgr);

    DocAttributesMgr bagged;
    vt::test::PropertyRoundTrip(mgr, bagged);
    ExpectSame(bagged, mgr);

    DocAttributesMgr archived;
    vt::test::ArchiveRoundTrip(mgr, archived);
    ExpectSame(archived, mgr);

    DocAttributesMgr copy;
    RegisterDocumentDefaults(copy, mgr);
    ExpectSame(copy, mgr);
    EXPECT_TRUE(Held<Layout>(copy, L"DefaultLogoLayout")->GetCentreGuides());
}

TEST_F(PageKeysTest, SavedPageDefaultsReachTheNextRun)
{
    std::filesystem::remove(AppAttributesMgr::GetSettingsFileName());
    AppAttributesMgr& app = GetAppAttributesMgr();
    app.RemoveAll();
    app.RegisterDefaults();
    DocAttributesMgr doc(nullptr);
    Customise(doc);
    ASSERT_TRUE(SaveDocumentSettingsAsAppDefaults(doc));

    AppAttributesMgr nextRun;
    nextRun.LoadDefaultConfiguration();
    ExpectSame(nextRun, doc);
    app.RemoveAll();
    std::filesystem::remove(AppAttributesMgr::GetSettingsFileName());
}

TEST_F(PageKeysTest, PrintKeysStartFromNewPrintSettingsWithTypedValues)
{
    const OrvelUiGdi::CDocPrintInfo print;
    DocAttributesMgr empty;
    DocAttributesMgr doc;
    RegisterDocumentDefaults(doc, empty);
    struct BoolKey {
        const wchar_t* key;
        bool value;
    };
    for (const BoolKey& k : {BoolKey{L"Print Job Info", print.GetJobInformation()},
                             BoolKey{L"Print Reg Marks Negative", print.GetRegMarksNeg()},
                             BoolKey{L"Print Auto Margin ON", print.GetAutoMargins()},
                             BoolKey{L"Print Auto-Fit", print.GetBestFit()},
                             BoolKey{L"Print Clip Transparent", print.GetPolyClipTrans()}}) {
        bool value = !k.value;
        EXPECT_TRUE(doc.Get(k.key, value)) << "bool key " << k.key;
        EXPECT_EQ(value, k.value) << "key " << k.key;
    }
    struct IntKey {
        const wchar_t* key;
        int value;
    };
    for (const IntKey& k : {IntKey{L"Print Trap Graphic PC", static_cast<int>(print.GetGraphicTrapPercentage())},
                            IntKey{L"Print Bleed Distance", print.GetBleed()},
                            IntKey{L"Print Transparent Res", print.GetTransparentRes()},
                            IntKey{L"Print Image Stripping", static_cast<int>(print.GetOutputImage())},
                            IntKey{L"Print Crop Style", static_cast<int>(print.GetCrop())}}) {
        int value = k.value + 1;
        EXPECT_TRUE(doc.Get(k.key, value)) << "int key " << k.key;
        EXPECT_EQ(value, k.value) << "key " << k.key;
    }
    std::wstring paper;
    EXPECT_TRUE(doc.Get(L"Print Seps Paper", paper));
    EXPECT_EQ(paper, print.GetPaperType());

    // The application's own print defaults win over the new-settings ones,
    // and a document made from the application takes them.
    AppAttributesMgr app;
    app.RegisterDefaults();
    EXPECT_TRUE(app.GetBool(L"Print Auto-Fit", false));
    EXPECT_EQ(app.GetInt(L"Print Image Stripping", 0), 1);
    app.Set(L"Print Bleed Distance", 4500);
    DocAttributesMgr fromApp;
    RegisterDocumentDefaults(fromApp, app);
    EXPECT_TRUE(fromApp.GetBool(L"Print Auto-Fit", false));
    EXPECT_EQ(fromApp.GetInt(L"Print Image Stripping", 0), 1);
    EXPECT_EQ(fromApp.GetInt(L"Print Bleed Distance", 0), 4500);
}

} // namespace
