#include "platform/graphics/CFillEllipse.h"
#include "platform/graphics/CTransparencyEllipse.h"

#include <cairo.h>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CFillEllipse, CFillGradient, VERSIONABLE_SCHEMA | 1)
VT_IMPLEMENT_SERIAL(CTransparencyEllipse, CFillEllipse, VERSIONABLE_SCHEMA | 1)

cairo_pattern_t* CFillEllipse::CreateGeometry() const
{
    const O2DDblPoint c = GetControl(0);
    const O2DDblPoint u = GetControl(1) - c;
    const O2DDblPoint v = GetControl(2) - c;
    // The unit circle of the pattern maps onto the ellipse; cairo wants the
    // reverse mapping, from user space into pattern space.
    cairo_matrix_t m;
    cairo_matrix_init(&m, u.x, u.y, v.x, v.y, c.x, c.y);
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_set_matrix(p, &m);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    return p;
}

} // namespace OrvelGDI
