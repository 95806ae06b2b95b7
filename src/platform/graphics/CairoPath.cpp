#include "platform/graphics/CairoPath.h"

#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DSegments.h"

namespace OrvelGDI {

void AppendPolyCurve(cairo_t* cr, const O2DPolyCurve& curves)
{
    for (size_t c = 0; c < curves.GetSize(); ++c) {
        const O2DCurve& curve = curves.GetAt(c);
        const auto& points = curve.GetPoints();
        if (points.empty())
            continue;
        cairo_move_to(cr, points[0].x, points[0].y);
        O2DSegments::ForEach(points.data(), curve.GetTypes().data(), points.size(),
                             [cr](size_t, const O2DBezCurve& b, bool isLine) {
                                 if (isLine)
                                     cairo_line_to(cr, b.p[3].x, b.p[3].y);
                                 else
                                     cairo_curve_to(cr, b.p[1].x, b.p[1].y, b.p[2].x, b.p[2].y, b.p[3].x, b.p[3].y);
                             });
        if (curve.IsClosed())
            cairo_close_path(cr);
    }
}

} // namespace OrvelGDI
