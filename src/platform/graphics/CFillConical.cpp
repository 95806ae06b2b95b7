#include "platform/graphics/CFillConical.h"
#include "platform/graphics/CTransparencyConical.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CFillConical, CFillGradient, VERSIONABLE_SCHEMA | 1)
VT_IMPLEMENT_SERIAL(CTransparencyConical, CFillConical, VERSIONABLE_SCHEMA | 1)

namespace {
// Enough sectors that the steps between them cannot be seen.
constexpr int kSectors = 180;
// The mesh is built round the origin at this radius and placed by the pattern
// matrix, keeping its coordinates small for pixman's fixed point.
constexpr double kRadius = 1000;
} // namespace

cairo_pattern_t* CFillConical::CreateGeometry() const
{
    return GetControl(0) == GetControl(1) ? nullptr : cairo_pattern_create_mesh();
}

cairo_pattern_t* CFillConical::CreatePattern(const CPaintOptions& options) const
{
    if (GetCount() == 0)
        return nullptr;
    cairo_pattern_t* mesh = CreateGeometry();
    if (!mesh)
        return CFillGradient::CreatePattern(options); // falls back to a flat colour
    // cairo has no sweep gradient: build it from thin sectors of a mesh.
    const O2DDblPoint c = GetControl(0);
    const O2DDblPoint d = GetControl(1) - c;
    const double start = std::atan2(d.y, d.x);
    // Long enough to reach every corner of the painted area.
    const O2DDblRect& box = options.area;
    double r = 1;
    for (const O2DDblPoint corner : {O2DDblPoint(box.left, box.top), O2DDblPoint(box.right, box.top),
                                     O2DDblPoint(box.left, box.bottom), O2DDblPoint(box.right, box.bottom)})
        r = std::max(r, (corner - c).Length() * 1.01);
    double prev[4];
    ColourAt(0, options, prev);
    for (int i = 0; i < kSectors; ++i) {
        const double a0 = start + 2 * std::numbers::pi * i / kSectors;
        const double a1 = start + 2 * std::numbers::pi * (i + 1) / kSectors;
        double next[4];
        ColourAt((i + 1) * CColourIntPair::kEnd / kSectors, options, next);
        cairo_mesh_pattern_begin_patch(mesh);
        cairo_mesh_pattern_move_to(mesh, 0, 0);
        cairo_mesh_pattern_line_to(mesh, kRadius * std::cos(a0), kRadius * std::sin(a0));
        cairo_mesh_pattern_line_to(mesh, kRadius * std::cos(a1), kRadius * std::sin(a1));
        cairo_mesh_pattern_line_to(mesh, 0, 0);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 0, prev[0], prev[1], prev[2], prev[3]);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 1, prev[0], prev[1], prev[2], prev[3]);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 2, next[0], next[1], next[2], next[3]);
        cairo_mesh_pattern_set_corner_color_rgba(mesh, 3, next[0], next[1], next[2], next[3]);
        cairo_mesh_pattern_end_patch(mesh);
        std::copy(next, next + 4, prev);
    }
    cairo_matrix_t m;
    cairo_matrix_init_translate(&m, -c.x, -c.y);
    cairo_matrix_t scale;
    cairo_matrix_init_scale(&scale, kRadius / r, kRadius / r);
    cairo_matrix_multiply(&m, &m, &scale);
    cairo_pattern_set_matrix(mesh, &m);
    return mesh;
}

} // namespace OrvelGDI
