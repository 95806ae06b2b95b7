#include "PictureTestSupport.h"

#include "objects/pictures/PdfObject.h"
#include "support/TempDir.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

// A one-page PDF of 200 x 100 points: its left half red, its right half blue.
std::filesystem::path WriteTwoColourPdf(const std::filesystem::path& folder)
{
    const std::filesystem::path path = folder / "two-colours.pdf";
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 200, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 100, 100);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_rectangle(cr, 100, 0, 100, 100);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return path;
}

} // namespace

TEST(PdfObject, ShowsItsFirstPageAtThePagesSize)
{
    RegisterPictureTestClasses();
    vt::test::TempDir folder;
    Kernel::CPtr<PdfResource> resource(new PdfResource);
    ASSERT_TRUE(resource->Create(WriteTwoColourPdf(folder.Path()), true));
    PdfObject pdf(resource.get());
    EXPECT_EQ(pdf.GetObjectSize(), CSize(200000, 100000));

    CAlphaBitmapRC rc(100, 50);
    rc.SetViewTransform(O2DLtBase(0.0005, 0, 0, 0, 0.0005, 0)); // 2000 units a pixel
    pdf.Render(rc);
    EXPECT_EQ(rc.GetPixel(25, 25) & 0xFFFFFFu, 0xFF0000u) << "the page's red half";
    EXPECT_EQ(rc.GetPixel(75, 25) & 0xFFFFFFu, 0x0000FFu) << "the page's blue half";
    EXPECT_EQ(pdf.GetTypeName(), L"two-colours - Emb. PDF");
}

TEST(PdfObject, DataThatIsNoPdfDrawsThePlaceholderAndNamesNoPage)
{
    RegisterPictureTestClasses();
    Kernel::CPtr<PdfResource> resource(new PdfResource);
    resource->SetResourceData("%PDF-1.4 this is not a document");
    EXPECT_EQ(resource->GetPageSize(), CSize(0, 0));
    EXPECT_EQ(resource->RenderPage(10, 10), nullptr);
    PdfObject pdf(resource.get());
    EXPECT_EQ(pdf.GetObjectSize(), CSize(0, 0));
    PdfObject none;
    EXPECT_EQ(none.GetTypeName(), L"Picture");
}
