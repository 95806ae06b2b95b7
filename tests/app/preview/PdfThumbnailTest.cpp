// The open dialog's picture of a PDF: its first page fitted into a square.
#include "app/preview/PdfThumbnail.h"
#include "support/TempDir.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <gtest/gtest.h>

namespace {

// A two-page PDF whose first page, 200 x 100 points, is red on its left half.
void WritePdf(const std::filesystem::path& path)
{
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), 200, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_rectangle(cr, 0, 0, 100, 100);
    cairo_fill(cr);
    cairo_show_page(cr);
    cairo_pdf_surface_set_size(surface, 100, 300);
    cairo_set_source_rgb(cr, 0, 0, 1);
    cairo_paint(cr);
    cairo_show_page(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

uint32_t Rgb(const PreviewPixels& p, int x, int y) { return p.pixels[size_t(y * p.width + x)] & 0xFFFFFFu; }

} // namespace

TEST(PdfThumbnail, TheFirstPageIsFittedIntoTheSquareOnWhite)
{
    vt::test::TempDir dir;
    const auto pdf = dir / "brochure.pdf";
    WritePdf(pdf);
    const auto thumbnail = PdfThumbnail::Make(pdf);
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->width, 100);
    EXPECT_EQ(thumbnail->height, 50) << "the first page's shape, not the second's";
    EXPECT_EQ(Rgb(*thumbnail, 20, 25), 0xFF0000u);
    EXPECT_EQ(Rgb(*thumbnail, 80, 25), 0xFFFFFFu);
    EXPECT_EQ(thumbnail->pixels[size_t(25 * 100 + 80)] >> 24, 0xFFu) << "opaque";
    const auto small = PdfThumbnail::Make(pdf, 40);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 40);
}

TEST(PdfThumbnail, FilesThatAreNoPdfAndCancelledRequestsGiveNone)
{
    vt::test::TempDir dir;
    vt::test::WriteFileBytes(dir / "notes.txt", "plain words");
    vt::test::WriteFileBytes(dir / "broken.pdf", "%PDF-1.4\nthis is not a document");
    const auto pdf = dir / "fine.pdf";
    WritePdf(pdf);
    struct Case {
        const char* name;
        std::filesystem::path path;
        bool cancelled;
    } cases[] = {
        {"missing", dir / "gone.pdf", false},
        {"text", dir / "notes.txt", false},
        {"damaged", dir / "broken.pdf", false},
        {"a newer file highlighted", pdf, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PdfThumbnail::Make(c.path, 100, [&c] { return c.cancelled; }), nullptr) << c.name;
    EXPECT_NE(PdfThumbnail::Make(pdf, 100, [] { return false; }), nullptr);
}

TEST(PdfThumbnail, PagesKeepTheirShapeInTheSquare)
{
    struct Case {
        double w, h;
        int side, width, height;
    } cases[] = {{200, 100, 100, 100, 50}, {100, 300, 90, 30, 90}, {5000, 1, 100, 100, 1}, {0, 0, 64, 64, 64}};
    for (const Case& c : cases) {
        int width = 0, height = 0;
        PdfThumbnail::FitInSquare(c.w, c.h, c.side, width, height);
        EXPECT_EQ(width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(height, c.height) << c.w << "x" << c.h;
    }
}
