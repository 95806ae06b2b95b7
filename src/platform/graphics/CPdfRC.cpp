#include "platform/graphics/CPdfRC.h"

#include <cairo-pdf.h>

#include <cmath>
#include <stdexcept>

namespace OrvelGDI {

namespace {

cairo_surface_t* CreatePdf(const std::filesystem::path& path, double w, double h)
{
    if (!(w > 0 && h > 0 && w <= 14400 && h <= 14400)) // the format's largest page is 200 inches
        throw std::invalid_argument("PDF page size out of range");
    cairo_surface_t* s = cairo_pdf_surface_create(path.c_str(), w, h);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw std::runtime_error("cannot create PDF file " + path.string());
    }
    return s;
}

} // namespace

CPdfRC::CPdfRC(const std::filesystem::path& path, double widthPt, double heightPt)
    : CRenderContext(CreatePdf(path, widthPt, heightPt), static_cast<int>(std::ceil(widthPt)),
                     static_cast<int>(std::ceil(heightPt)))
{
    SetTextQuality(kFullQuality); // a page for print: pictures play in full, not as screen previews
}

CPdfRC::~CPdfRC()
{
    Close();
}

void CPdfRC::NextPage(double widthPt, double heightPt)
{
    cairo_show_page(Cairo());
    if (widthPt > 0 && heightPt > 0)
        cairo_pdf_surface_set_size(Surface(), widthPt, heightPt);
}

bool CPdfRC::Close()
{
    cairo_surface_finish(Surface());
    return cairo_surface_status(Surface()) == CAIRO_STATUS_SUCCESS && cairo_status(Cairo()) == CAIRO_STATUS_SUCCESS;
}

} // namespace OrvelGDI
