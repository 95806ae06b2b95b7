#pragma once
// Adds point lists to the current cairo path (internal to the render contexts).

#include "platform/geometry/O2DDblPoint.h"

#include <cairo.h>

#include <cstddef>

class O2DPolyCurve;

namespace OrvelGDI {

// counts[i] points per list; each list is closed when `close` is set.
inline void AppendPolygons(cairo_t* cr, const O2DDblPoint* points, const size_t* counts, size_t lists, bool close)
{
    for (size_t p = 0; p < lists; ++p) {
        for (size_t i = 0; i < counts[p]; ++i)
            (i == 0 ? cairo_move_to : cairo_line_to)(cr, points[i].x, points[i].y);
        if (close && counts[p])
            cairo_close_path(cr);
        points += counts[p];
    }
}

// Every sub-curve of the poly-curve, closed ones closed.
void AppendPolyCurve(cairo_t* cr, const O2DPolyCurve& curves);

} // namespace OrvelGDI
