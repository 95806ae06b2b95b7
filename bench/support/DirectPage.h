#pragma once
// A page as the page-drawing benchmarks draw it with cairo calls directly,
// the yardstick for drawing the same page through the object tree.

#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/graphics/GDITypes.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

// One drawing step: a path with its paint, a glyph run, or a picture in its box.
struct DirectStep {
    O2DPolyCurve path;
    bool filled = true;
    OrvelGDI::COLORREF fill = 0, line = 0; // a glyph run is drawn in `fill`
    double width = 0;
    std::string family;
    bool bold = false, italic = false;
    double size = 0;
    std::vector<cairo_glyph_t> glyphs;
    cairo_surface_t* picture = nullptr; // not owned
    CRect box;
};

// Draws the steps into a `side` x `side` surface, page units scaled down by
// `unitsPerPixel`, once per benchmark iteration.
void DrawDirectPage(benchmark::State& state, const std::vector<DirectStep>& steps, int side, double unitsPerPixel);
