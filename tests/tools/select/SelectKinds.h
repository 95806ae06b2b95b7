#pragma once
// Object kinds that answer the selection tool's questions their own way.
#include "objects/shapes/QuickShape.h"

namespace vt::test {

// Stays where it is and stays in the document.
struct PinnedShape : QuickShape {
    bool CanMove() const override { return false; }
    bool CanDelete() const override { return false; }
};

// Keeps its width to height whatever pulls it.
struct ProportionalShape : QuickShape {
    bool MustKeepAspect(const CSize&) const override { return true; }
};

template <class Kind>
Kind* AddKind(Spread* spread, const CRect& rect)
{
    auto* shape = new Kind();
    shape->InitialiseInRect(rect);
    spread->GetTopLayer()->AppendChild(shape);
    return shape;
}

} // namespace vt::test
