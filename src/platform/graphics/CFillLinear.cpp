#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CTransparencyLinear.h"

#include <cairo.h>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CFillLinear, CFillGradient, VERSIONABLE_SCHEMA | 1)
VT_IMPLEMENT_SERIAL(CTransparencyLinear, CFillLinear, VERSIONABLE_SCHEMA | 1)

cairo_pattern_t* CFillLinear::CreateGeometry() const
{
    const O2DDblPoint& a = GetControl(0);
    const O2DDblPoint& b = GetControl(1);
    if (a == b)
        return nullptr;
    // Made on a unit line and placed by the pattern matrix: pixman keeps
    // gradient coordinates in 16.16 fixed point, too small for document units.
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    cairo_matrix_t m;
    cairo_matrix_init(&m, dx / l2, -dy / l2, dy / l2, dx / l2, -(a.x * dx + a.y * dy) / l2, (a.x * dy - a.y * dx) / l2);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 1, 0);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    return p;
}

} // namespace OrvelGDI
