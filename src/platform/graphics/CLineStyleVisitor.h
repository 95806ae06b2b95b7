#pragma once
// Receives the pieces of a styled stroke from CLineStyle::Generate.

#include "platform/geometry/O2DDblPoint.h"

#include <cstddef>

namespace OrvelGDI {

class CLineStyleVisitor {
public:
    virtual ~CLineStyleVisitor() = default;
    // One piece of the line's centre: a dash of a dashed style, the whole line otherwise.
    virtual void AddPointArray(const O2DDblPoint* points, size_t count) = 0;
    // Called after the pieces of each line, with whether the line was closed.
    virtual void ClosePolygon(bool closed) {}
};

} // namespace OrvelGDI
