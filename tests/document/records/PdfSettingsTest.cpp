#include "../../platform/graphics/ArchiveRoundTrip.h"
#include "../DocumentFileSupport.h"

#include "document/DocModelMultiple.h"
#include "document/PagePosition.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/IPDFPageSettings.h"
#include "document/core/PagesHint.h"
#include "document/records/PDFPageSettings.h"
#include "document/records/PublishPDFSettings.h"
#include "document/records/RegisterRecordClasses.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "support/PropertyRoundTrip.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class PdfSettings : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterPictureClasses();
        RegisterRecordClasses();
    }
};

// The page index of each slide, in slide order.
std::vector<int> SlidePages(const PDFPageSettings& slides)
{
    std::vector<int> pages;
    for (int i = 0; i < slides.GetCount(); ++i)
        pages.push_back(slides.GetPage(i)->pageIndex);
    return pages;
}

PublishPDFPageSettings Slide(int page, int transition, float duration, std::vector<int32_t> layers, std::wstring media)
{
    PublishPDFPageSettings slide(page);
    slide.transition = transition;
    slide.duration = duration;
    slide.excludedLayers = std::move(layers);
    slide.mediaPath = std::move(media);
    return slide;
}

TEST_F(PdfSettings, SlidesFollowPagesInsertedRemovedAndStored)
{
    PDFPageSettings slides;
    slides.Reset(5);
    EXPECT_FALSE(slides.IsChanged());
    slides.InsertPage(3);
    slides.InsertPage(4);
    EXPECT_EQ(SlidePages(slides), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    slides.Reset(5);
    slides.GetPage(3)->transition = 7; // marks old page 3
    slides.RemovePage(1);
    slides.RemovePage(1);
    EXPECT_EQ(SlidePages(slides), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(slides.GetPage(1)->transition, 7) << "old page 3 is page 1 now";
    EXPECT_TRUE(slides.IsChanged());
    slides.InsertPage(10);
    EXPECT_EQ(SlidePages(slides), (std::vector<int>{0, 1, 2, 10})) << "past the end: appended";

    slides.Reset(3);
    slides.SetPage(7, std::make_unique<PublishPDFPageSettings>(Slide(2, 1, 2.5f, {1}, L"")));
    EXPECT_EQ(SlidePages(slides), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 2}));
    EXPECT_TRUE(slides.IsChanged());
    slides.SetChanged(false);
    slides.SetPage(0, std::make_unique<PublishPDFPageSettings>(0));
    EXPECT_FALSE(slides.IsChanged()) << "an equal entry changes nothing";
    EXPECT_EQ(slides.GetPage(8), nullptr);
    EXPECT_EQ(slides.GetPage(-1), nullptr);
}

TEST_F(PdfSettings, ASlideIsFittedToThePagesAndLayersThereAre)
{
    KendrelDoc doc;
    vt::test::BuildSite(doc, 3, 0);
    ASSERT_EQ(doc.GetPageCount(), 3);
    const int lastLayer = doc.GetSpreadFromModel(2)->GetLayerCount() - 1;
    PublishPDFPageSettings slide = Slide(7, 0, 0.0f, {0, lastLayer + 5}, L"");
    PDFPageSettings::ClampSlide(doc, slide);
    EXPECT_EQ(slide.pageIndex, 2);
    EXPECT_EQ(slide.excludedLayers, (std::vector<int32_t>{0, lastLayer}));
    slide.pageIndex = 1;
    PDFPageSettings::ClampSlide(doc, slide);
    EXPECT_EQ(slide.pageIndex, 1) << "a page that exists stays";
}

TEST_F(PdfSettings, SlidesRoundTripThroughArchiveAndProperties)
{
    PDFPageSettings slides;
    slides.Reset(2);
    slides.SetMediaPathName(L"music/theme.mp3");
    slides.SetPage(1, std::make_unique<PublishPDFPageSettings>(Slide(1, 4, 1.5f, {0, 3}, L"clip.mp3")));
    slides.SetPage(2, std::make_unique<PublishPDFPageSettings>(Slide(0, 0, 0.0f, {}, L"")));
    for (int pass = 0; pass < 2; ++pass) {
        PDFPageSettings back;
        back.Reset(9);
        if (pass == 0)
            vt::test::ArchiveRoundTrip(slides, back);
        else
            ASSERT_TRUE(vt::test::XmlRoundTrip(slides, back));
        ASSERT_EQ(back.GetCount(), 3) << pass;
        EXPECT_EQ(back.GetMediaPathName(), L"music/theme.mp3");
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(*back.GetPage(i) == *slides.GetPage(i)) << pass << " slide " << i;
    }
}

TEST_F(PdfSettings, DamagedOrOlderSlideRecordsRead)
{
    // Schema 1 has no media path; a count far past the record's end is
    // refused without reserving memory for it.
    for (const bool huge : {false, true}) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            int schema = 1;
            OCFF::SerializeSchema(ar, schema);
            uint32_t count = huge ? 0xFFFFFFF0u : 1u;
            OCFF::Serialize(ar, count);
            PublishPDFPageSettings(4).Serialize(ar);
            ar.Close();
        }
        CMemFile in(file.GetData());
        CArchive ar(&in, CArchive::load);
        PDFPageSettings back;
        back.SetMediaPathName(L"old");
        if (huge) {
            EXPECT_THROW(back.Serialize(ar), CArchiveException);
            continue;
        }
        back.Serialize(ar);
        EXPECT_EQ(SlidePages(back), std::vector<int>{4});
        EXPECT_EQ(back.GetMediaPathName(), L"");
    }
}

TEST_F(PdfSettings, PublishingSettingsRoundTripWithoutTheirPasswords)
{
    PublishPDFSettings settings(L"PDF Slideshow Settings", 2, true);
    settings.level = PublishPDFSettings::PDF_X1A;
    settings.userPasswordOn = settings.masterPasswordOn = true;
    settings.userPassword = L"open sesame";
    settings.masterPassword = L"owner";
    settings.noCopy = settings.linearise = true;
    settings.subsetFonts = false;
    settings.askAboutProblems = false;
    settings.defaultDuration = 3.5f;
    settings.images[PublishPDFSettings::IMAGE_GREY] = {0, 4, 2, 150};
    settings.pages = {1, 3, 4};
    settings.outputPath = L"/home/user/site.pdf";
    EXPECT_TRUE(settings.IsPDFX());
    EXPECT_EQ(settings.GetLevelText(), L"PDF/X-1a:2001");

    PublishPDFSettings expected = settings;
    expected.userPassword.clear();
    expected.masterPassword.clear();
    for (int pass = 0; pass < 2; ++pass) {
        PublishPDFSettings back;
        back.fitPage = true; // whatever the object held before
        if (pass == 0)
            vt::test::ArchiveRoundTrip(settings, back);
        else
            ASSERT_TRUE(vt::test::XmlRoundTrip(settings, back));
        EXPECT_TRUE(static_cast<const PublishPDFValues&>(back) == expected) << pass;
    }

    PublishPDFSettings defaults;
    EXPECT_EQ(defaults.name, L"PDF Settings");
    PublishPDFSettings back(L"other", 1, true);
    ASSERT_TRUE(vt::test::XmlRoundTrip(defaults, back));
    EXPECT_TRUE(static_cast<const PublishPDFValues&>(back) == defaults);
}

TEST_F(PdfSettings, PagesMadeThroughTheModelGetTheirSlidesOnReset)
{
    KendrelDoc doc;
    auto owned = std::make_unique<DocModelMultiple>();
    DocModelMultiple* model = owned.get();
    doc.SetDocModel(std::move(owned));
    model->CreateDefaultPages();
    model->InsertPages(1, nullptr, doc.GetMasterSpread(0));
    model->InsertPages(2, nullptr, doc.GetMasterSpread(0));
    ASSERT_EQ(doc.GetPageCount(), 3);
    PDFPageSettings* slides = PDFPageSettings::Of(doc);
    ASSERT_NE(slides, nullptr);
    doc.ResetPageSettings();
    EXPECT_EQ(SlidePages(*slides), (std::vector<int>{0, 1, 2}));
    // A page taken out and put back leaves the slides as they were.
    PagesHint page(&doc, false, 1, 1);
    doc.OnHint(PagesHint::HINT_PAGES_REMOVED, &page);
    doc.OnHint(PagesHint::HINT_PAGES_INSERTED, &page);
    EXPECT_EQ(SlidePages(*slides), (std::vector<int>{0, 1, 2}));
}

TEST_F(PdfSettings, TheDocumentKeepsItsPdfSettingsInStepWithItsPages)
{
    vt::test::TempDir dir;
    const auto path = dir / "pdf.vtp";
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        ASSERT_TRUE(doc.OnNewDocument());
        PDFPageSettings* slides = PDFPageSettings::Of(doc);
        ASSERT_NE(slides, nullptr);
        EXPECT_EQ(static_cast<IPDFPageSettings*>(slides), doc.GetPDFPageSettings());
        EXPECT_EQ(slides->GetCount(), doc.GetPageCount()) << "a slide per page of a new document";
        ASSERT_NE(PublishPDFSettings::Of(doc), nullptr);
        EXPECT_EQ(PublishPDFSettings::Of(doc)->name, L"PDF Settings");
        EXPECT_EQ(doc.GetPDFSettings(), PublishPDFSettings::Of(doc));
        ASSERT_NE(PublishPDFSettings::Of(doc, true), nullptr);
        EXPECT_EQ(PublishPDFSettings::Of(doc, true)->name, L"PDF Slideshow Settings");

        slides->Reset(5);
        slides->GetPage(4)->transition = 9;
        PagesHint inserted(&doc, false, 1, 2);
        doc.OnHint(PagesHint::HINT_PAGES_INSERTED, &inserted);
        EXPECT_EQ(SlidePages(*slides), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
        EXPECT_EQ(slides->GetPage(6)->transition, 9);
        PagesHint removed(&doc, false, 0, 3);
        doc.OnHint(PagesHint::HINT_PAGES_REMOVED, &removed);
        EXPECT_EQ(SlidePages(*slides), (std::vector<int>{0, 1, 2, 3}));
        EXPECT_EQ(slides->GetPage(3)->transition, 9);

        slides->SetMediaPathName(L"song.ogg");
        PublishPDFSettings::Of(doc)->level = PublishPDFSettings::PDF_17;
        PublishPDFSettings::Of(doc)->userPassword = L"secret";
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    KendrelDoc back;
    back.SetQuiet(true);
    ASSERT_TRUE(back.OnOpenDocument(path));
    PDFPageSettings* slides = PDFPageSettings::Of(back);
    ASSERT_NE(slides, nullptr);
    EXPECT_EQ(slides->GetCount(), 4) << "the stored slides, not one per page";
    EXPECT_EQ(slides->GetPage(3)->transition, 9);
    EXPECT_EQ(slides->GetMediaPathName(), L"song.ogg");
    ASSERT_NE(PublishPDFSettings::Of(back), nullptr);
    EXPECT_EQ(PublishPDFSettings::Of(back)->level, PublishPDFSettings::PDF_17);
    EXPECT_EQ(PublishPDFSettings::Of(back)->userPassword, L"");
    EXPECT_EQ(PublishPDFSettings::Of(back, true)->name, L"PDF Slideshow Settings");

    back.ChangeDocModel(1, -1, nullptr, true, false);
    EXPECT_EQ(slides->GetCount(), back.GetPageCount()) << "a new page model: a slide per page";
    EXPECT_EQ(slides->GetPage(0)->transition, 0);
    EXPECT_EQ(PublishPDFSettings::Of(back)->level, PublishPDFSettings::PDF_14) << "the PDF settings start afresh";
    EXPECT_EQ(PublishPDFSettings::Of(back, true)->name, L"PDF Slideshow Settings") << "keeping their names";
}

} // namespace
