#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocPrintInfo.h"
#include "document/records/RegisterRecordClasses.h"
#include "support/PropertyRoundTrip.h"
#include "support/ScopedAppSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

class PrintSettings : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterRecordClasses();
    }

    ScopedAppSettings app;
};

TEST_F(PrintSettings, ChangesAreTheNextSettingsStartingPoint)
{
    app.settings.Set(L"Print Auto-Fit", true);
    DocPrintInfo first;
    EXPECT_TRUE(first.Get(DocPrintInfo::BEST_FIT));
    EXPECT_TRUE(first.GetBestFit()) << "the paginators read the same setting";
    EXPECT_EQ(first.Get(DocPrintInfo::TRANSPARENT_RES), 300);
    first.Set(DocPrintInfo::BLEED_DISTANCE, 18000);
    first.Set(DocPrintInfo::REG_MARKS, true);
    first.SetPaperType(L"Film");
    first.SetMargins(false, CRect(100, 200, 300, 400));
    first.Set(DocPrintInfo::BEST_FIT, false);
    EXPECT_EQ(app.settings.GetInt(L"Print Bleed Distance", 0), 18000);
    EXPECT_FALSE(app.settings.GetBool(L"Print Auto Margin ON", true)) << "only the flag of the margins";
    EXPECT_TRUE(app.settings.GetBool(L"Print Auto-Fit", true)) << "best fit is never written back";

    DocPrintInfo next;
    EXPECT_EQ(next.Get(DocPrintInfo::BLEED_DISTANCE), 18000);
    EXPECT_EQ(next.GetBleed(), 18000);
    EXPECT_TRUE(next.Get(DocPrintInfo::REG_MARKS));
    EXPECT_EQ(next.GetPaperType(), L"Film");
    EXPECT_FALSE(next.Get(DocPrintInfo::AUTO_MARGINS));
    EXPECT_TRUE(next.Get(DocPrintInfo::BEST_FIT));
    EXPECT_EQ(next.margins, CRect());

    app.settings.Set(L"Print Crop Style", 2);
    next.printOverMode = 3;
    next.ReInit();
    EXPECT_EQ(next.Get(DocPrintInfo::CROP_STYLE), 2) << "the settings as they are now";
    EXPECT_EQ(next.printOverMode, 0);
}

TEST_F(PrintSettings, StoredSettingsComeBackAsSavedWhateverTheUserChoseSince)
{
    DocPrintInfo info;
    info.Set(DocPrintInfo::COLOUR_BAR, true);
    info.Set(DocPrintInfo::IMAGE_STRIPPING, 2);
    info.SetMargins(true, CRect(10, 20, 30, 40));
    info.printOverMode = 2;
    info.gapX = 720;
    info.workAndTurn = true;
    const DocPrintInfo saved = info;
    // Between saving and reading, the user prints with other choices.
    app.settings.Set(L"Print Colour Bar ON", false);
    app.settings.Set(L"Print Shade Bar ON", true);
    app.settings.Set(L"Print Transparent Res", 150);
    DocPrintInfo back;
    ASSERT_TRUE(vt::test::XmlRoundTrip(saved, back));
    EXPECT_TRUE(back == saved) << "keys left out as defaults read as defaults";
}

TEST_F(PrintSettings, TheDocumentKeepsItsSettingsAndANewPageModelStartsThemAfresh)
{
    vt::test::TempDir dir;
    const auto path = dir / "print.vtp";
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        ASSERT_TRUE(doc.OnNewDocument());
        DocPrintInfo& info = DocPrintInfo::Ensure(doc);
        EXPECT_EQ(&DocPrintInfo::Ensure(doc), &info);
        info.Set(DocPrintInfo::SHADE_BAR, true);
        info.tileOverlap = 3600;
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    app.settings.Set(L"Print Shade Bar ON", false);
    KendrelDoc back;
    back.SetQuiet(true);
    ASSERT_TRUE(back.OnOpenDocument(path));
    DocPrintInfo* read = DocPrintInfo::Of(back);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->Get(DocPrintInfo::SHADE_BAR));
    EXPECT_EQ(read->tileOverlap, 3600);

    back.ChangeDocModel(1, -1, nullptr, true, false);
    EXPECT_FALSE(read->Get(DocPrintInfo::SHADE_BAR)) << "the user's current choice";
    EXPECT_EQ(read->tileOverlap, 0);
}

} // namespace
