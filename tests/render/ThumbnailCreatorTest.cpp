#include "document/DocModelMultiple.h"
#include "document/Layer.h"
#include "document/PagePosition.h"
#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"
#include "document/records/RegisterRecordClasses.h"
#include "document/records/WebBackgroundInfo.h"
#include "attributes/WebPageProperties.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "render/ThumbnailCreator.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

constexpr int32_t kThumbPageW = 200000;
constexpr int32_t kThumbPageH = 300000;
constexpr uint32_t kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kClear = 0;

// A solid block in one colour (COLORREF), placed by its transform.
class Block : public DrawObject {
public:
    Block(COLORREF colour, int32_t x, int32_t y, int32_t side) : m_colour(colour), m_side(side)
    {
        SetSize(CSize(side, side));
        SetTransform(O2DLtTranslate(x, y));
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Block>(*this); }
    void RecalcBounds() override
    {
        const CRect r(0, 0, m_side, m_side);
        SetBoxes(r, r, r);
    }
    using DrawObject::Render;
    int Render(CRenderContext& rc) override
    {
        rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(m_colour))));
        rc.Rectangle(0, 0, m_side, m_side);
        rc.PopBrush();
        return 0;
    }

private:
    COLORREF m_colour;
    int32_t m_side;
};

struct ThumbDoc {
    explicit ThumbDoc(int pages)
    {
        RegisterDocumentClasses();
        auto owned = std::make_unique<DocModelMultiple>();
        DocModelMultiple* model = owned.get();
        doc.SetDocModel(std::move(owned));
        model->AssignPageSize(PageSize(L"Test", kThumbPageW, kThumbPageH));
        model->SetFacing(false);
        model->CreateDefaultPages();
        while (model->GetPageCount() < pages)
            model->InsertPages(model->GetPageCount(), nullptr, nullptr);
    }
    void Add(int spread, COLORREF colour, int32_t x, int32_t y, int32_t side)
    {
        doc.GetSpread(spread)->GetTopLayer()->AppendChild(new Block(colour, x, y, side));
    }
    void SetSiteBackground(COLORREF colour)
    {
        auto colours = std::make_unique<DocColours>();
        const CRGBColour c(colour);
        colours->GetBackgroundInfo()->SetBackgroundColour(&c);
        ASSERT_TRUE(doc.SetKeyedObject(L"DocColours", std::move(colours)));
    }
    KendrelDoc doc;
};

uint32_t PixelAt(CLtBitmap& bitmap, int x, int y)
{
    CAlphaBitmapRC reader(bitmap);
    return reader.GetPixel(x, y);
}

} // namespace

TEST(ThumbnailCreator, PageIsDrawnAtTheAskedSizeOnItsLongerSideAt96Dpi)
{
    ThumbDoc site(2);
    // The top-left quarter of the second page in red.
    site.Add(1, 0x0000FFu, 0, 0, kThumbPageW / 2);
    ThumbnailCreator creator(&site.doc);
    Kernel::CPtr<CLtBitmap> thumb = creator.RenderPage(120, false, false, 1);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetHeight(), 120);
    EXPECT_EQ(thumb->GetWidth(), 80);
    EXPECT_DOUBLE_EQ(thumb->GetXResolution(), 96);
    EXPECT_DOUBLE_EQ(thumb->GetYResolution(), 96);
    EXPECT_EQ(PixelAt(*thumb, 10, 10), kRed);
    EXPECT_EQ(PixelAt(*thumb, 70, 100), kClear);

    // The first page has nothing on it.
    Kernel::CPtr<CLtBitmap> first = creator.RenderPage(120, false, false, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(PixelAt(*first, 10, 10), kClear);
}

TEST(ThumbnailCreator, CurrentPageAndPagesOutOfRange)
{
    ThumbDoc site(2);
    site.Add(1, 0x0000FFu, 0, 0, kThumbPageW);
    ThumbnailCreator creator(&site.doc);
    creator.SetCurrentPage(1);
    Kernel::CPtr<CLtBitmap> current = creator.RenderPage(60, false, false, -1);
    ASSERT_TRUE(current);
    EXPECT_EQ(PixelAt(*current, 5, 5), kRed);
    EXPECT_FALSE(creator.RenderPage(60, false, false, 2));
    EXPECT_FALSE(creator.RenderPage(60, false, false, -2));
    EXPECT_FALSE(creator.RenderPage(0, false, false, 0));
    EXPECT_FALSE(ThumbnailCreator(nullptr).RenderPage(60, false, false, 0));
}

TEST(ThumbnailCreator, BleedWidensTheAreaAndBackgroundsFillOnlyThePage)
{
    ThumbDoc site(1);
    site.SetSiteBackground(0x00FF00u);
    ThumbnailCreator creator(&site.doc);
    // Bleed adds 9000 units a side: 318000 high at 318 pixels, 218 wide.
    Kernel::CPtr<CLtBitmap> thumb = creator.RenderPage(318, true, true, 0);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->GetWidth(), 218);
    EXPECT_EQ(PixelAt(*thumb, 2, 2), kClear);        // the bleed, outside the page
    EXPECT_EQ(PixelAt(*thumb, 20, 20), kGreen);      // the site's background on the page
    EXPECT_EQ(PixelAt(*thumb, 215, 315), kClear);

    Kernel::CPtr<CLtBitmap> plain = creator.RenderPage(318, false, true, 0);
    ASSERT_TRUE(plain);
    EXPECT_EQ(PixelAt(*plain, 20, 20), kClear);
}

TEST(ThumbnailCreator, PageOwnBackgroundWinsOverTheSite)
{
    ThumbDoc site(1);
    site.SetSiteBackground(0x00FF00u);
    auto own = std::make_unique<WebBackgroundInfo>();
    own->SetBackgroundType(WebBackgroundInfo::kOwn);
    const CRGBColour red(0x0000FFu);
    own->SetBackgroundColour(&red);
    site.doc.GetSpread(0)->GetWebPageProperties().SetBackground(std::move(own));
    Kernel::CPtr<CLtBitmap> thumb = ThumbnailCreator(&site.doc).RenderPage(60, true, false, 0);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(PixelAt(*thumb, 20, 30), kRed);
}

TEST(ThumbnailCreator, MontagePlacesEachPageOnFramedWhitePaper)
{
    ThumbDoc site(2);
    site.Add(0, 0x0000FFu, 0, 0, kThumbPageW / 2);
    site.Add(1, 0x00FF00u, 0, 0, kThumbPageW / 2);
    ThumbnailCreator creator;
    // The paper (200000 x 300000) fits a 200 x 300 picture at 1000 units a pixel.
    creator.AddPage(&site.doc, 0, 0.5, 0, 0, 0);
    creator.AddPage(&site.doc, 1, 0.5, 0.5, 0.5, 0);
    creator.AddPage(&site.doc, 7, 0.5, 0.5, 0, 0); // no such page: passed over
    ASSERT_EQ(creator.GetItems().size(), 3u);
    Kernel::CPtr<CLtBitmap> montage = creator.RenderMontage(200, 300, 4, 0x0000FF);
    ASSERT_TRUE(montage);
    EXPECT_EQ(montage->GetWidth(), 200);
    EXPECT_EQ(montage->GetHeight(), 300);
    EXPECT_DOUBLE_EQ(montage->GetXResolution(), 96);
    // First page: 100 x 150 at the top-left, red in its top-left quarter,
    // white paper below, framed in blue.
    EXPECT_EQ(PixelAt(*montage, 20, 20), kRed);
    EXPECT_EQ(PixelAt(*montage, 20, 120), 0xFFFFFFFFu);
    // The frame sits on the page's edge, softened by the resampling.
    const uint32_t frame = PixelAt(*montage, 50, 150);
    EXPECT_EQ(frame & 0xFF0000FFu, 0xFF0000FFu) << std::hex << frame;
    EXPECT_LT((frame >> 16) & 0xFF, 0x40u) << std::hex << frame;
    // Second page: from the middle of the picture.
    EXPECT_EQ(PixelAt(*montage, 120, 170), kGreen);
    EXPECT_EQ(PixelAt(*montage, 120, 270), 0xFFFFFFFFu);
    // Nothing where no page lies (where the missing page would have gone).
    EXPECT_EQ(PixelAt(*montage, 170, 60), kClear);
}

TEST(ThumbnailCreator, MontageTurnsAPageAboutItsTopLeftCorner)
{
    ThumbDoc site(1);
    site.Add(0, 0x0000FFu, 0, 0, kThumbPageW / 2);
    ThumbnailCreator creator;
    // The corner goes to the picture's top right; a quarter turn clockwise
    // swings the page back into the picture, left of that corner.
    creator.AddPage(&site.doc, 0, 0.5, 1.0, 0, 90);
    Kernel::CPtr<CLtBitmap> montage = creator.RenderMontage(200, 300, 1, 0x000000);
    ASSERT_TRUE(montage);
    // The page's top edge now runs down the right border; its red quarter
    // is just inside, near the top right.
    EXPECT_EQ(PixelAt(*montage, 180, 20), kRed);
    EXPECT_EQ(PixelAt(*montage, 20, 20), kClear);
}

namespace {

// Installs the stored-preview writer for one test.
struct PreviewWriterScope {
    explicit PreviewWriterScope(KendrelDoc::PreviewWriter writer) { KendrelDoc::SetPreviewWriter(std::move(writer)); }
    ~PreviewWriterScope() { KendrelDoc::SetPreviewWriter(nullptr); }
};

} // namespace

TEST(ThumbnailCreator, ASaveKeepsTheFirstPageAsAJpegPreviewWithoutAView)
{
    RegisterRecordClasses();
    vt::test::TempDir dir;
    PreviewWriterScope scope(&ThumbnailCreator::StoredPreviewJpeg);
    ThumbDoc site(2);
    site.SetSiteBackground(0x00FF00u);
    ASSERT_TRUE(site.doc.OnSaveDocument(dir / "site.vtp"));

    OCCompressionArchive archive;
    std::string bytes;
    ASSERT_TRUE(archive.OpenArchive(dir / "site.vtp"));
    ASSERT_TRUE(archive.Extract(bytes, "preview.jpg"));
    ASSERT_EQ(PictureCodecs::Detect(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())),
              PictureFormat::kJPEG);
    CLtBitmap preview = PictureCodecs::Read(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    EXPECT_EQ(preview.GetHeight(), ThumbnailCreator::kStoredPreviewSize);
    EXPECT_NEAR(preview.GetWidth(), ThumbnailCreator::kStoredPreviewSize * 2 / 3, 1);
    // The site's background, through lossy compression.
    const uint32_t centre = PixelAt(preview, preview.GetWidth() / 2, preview.GetHeight() / 2);
    EXPECT_LT((centre >> 16) & 0xFF, 40u);
    EXPECT_GT((centre >> 8) & 0xFF, 215u);
}

TEST(ThumbnailCreator, APreviewThatCannotBeDrawnFailsTheSaveAndKeepsTheEarlierFile)
{
    RegisterRecordClasses();
    vt::test::TempDir dir;
    ThumbDoc site(1);
    {
        PreviewWriterScope scope(&ThumbnailCreator::StoredPreviewJpeg);
        ASSERT_TRUE(site.doc.OnSaveDocument(dir / "site.vtp"));
    }
    const std::string before = vt::test::ReadFileBytes(dir / "site.vtp");
    {
        PreviewWriterScope scope([](KendrelDoc&) { return std::string(); });
        EXPECT_FALSE(site.doc.OnSaveDocument(dir / "site.vtp"));
    }
    EXPECT_EQ(vt::test::ReadFileBytes(dir / "site.vtp"), before);
    // With no writer installed (tools without the renderer) saving goes on without a preview.
    ASSERT_TRUE(site.doc.OnSaveDocument(dir / "plain.vtp"));
    OCCompressionArchive archive;
    std::string bytes;
    ASSERT_TRUE(archive.OpenArchive(dir / "plain.vtp"));
    EXPECT_FALSE(archive.Extract(bytes, "preview.jpg"));
}
