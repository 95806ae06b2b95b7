#pragma once
// A layout position: a composed column, a line in it, and the point on the
// line's baseline where a caret before the character stands.

#include "platform/kernel/CRefCount.h"

#include <cstddef>

namespace Story {

class CColumn;

struct CLayPos {
    Kernel::CPtr<CColumn> column;
    size_t line = 0;
    double x = 0;
    double y = 0;  // the line's baseline
    double top = 0;
    double bottom = 0;
    bool IsValid() const { return column != nullptr; }
};

} // namespace Story
