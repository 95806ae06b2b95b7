#include "support/DirectPage.h"

#include "platform/graphics/CairoPath.h"

using namespace OrvelGDI;

namespace {

void SetColour(cairo_t* cr, COLORREF c)
{
    cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0);
}

void DrawStep(cairo_t* cr, const DirectStep& d)
{
    cairo_new_path(cr);
    if (d.picture) {
        const int w = cairo_image_surface_get_width(d.picture), h = cairo_image_surface_get_height(d.picture);
        cairo_save(cr);
        cairo_translate(cr, d.box.left, d.box.top);
        cairo_scale(cr, double(d.box.Width()) / w, double(d.box.Height()) / h);
        cairo_set_source_surface(cr, d.picture, 0, 0);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
        cairo_restore(cr);
    } else if (!d.glyphs.empty()) {
        cairo_select_font_face(cr, d.family.c_str(), d.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               d.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, d.size);
        SetColour(cr, d.fill);
        cairo_show_glyphs(cr, d.glyphs.data(), int(d.glyphs.size()));
    } else {
        AppendPolyCurve(cr, d.path);
        if (d.filled) {
            SetColour(cr, d.fill);
            cairo_fill_preserve(cr);
        }
        SetColour(cr, d.line);
        cairo_set_line_width(cr, d.width);
        cairo_stroke(cr);
    }
}

} // namespace

void DrawDirectPage(benchmark::State& state, const std::vector<DirectStep>& steps, int side, double unitsPerPixel)
{
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(target);
    for (auto _ : state) {
        cairo_identity_matrix(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_scale(cr, 1 / unitsPerPixel, 1 / unitsPerPixel);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        for (const DirectStep& d : steps)
            DrawStep(cr, d);
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    cairo_destroy(cr);
    cairo_surface_destroy(target);
}
