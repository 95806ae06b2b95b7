#pragma once
// One line that explains a snap: from the moved selection (or point) to the
// target object (or point) along the axis it was snapped on. The snapping
// query and the guide tool fill these; the mouse tools draw them.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <cstdint>
#include <optional>
#include <utility>

namespace DragConstraints {
struct SnapMatch;
}
class DrawObject;
class Selection;
class Spread;

struct FeedbackLine {
    enum Kind : int { kObject = 0, kGuide = 1, kMargin = 2, kLayoutGuide = 3, kPageEdge = 4 };
    // Edge bits of a selection or an object.
    enum Edge : uint32_t { kTop = 1, kBottom = 2, kLeft = 4, kRight = 8, kCentreY = 16, kCentreX = 32 };
    static constexpr uint32_t kXEdges = kLeft | kRight | kCentreX;
    static constexpr uint32_t kYEdges = kTop | kBottom | kCentreY;
    static constexpr int kDashed = 2;

    int kind = kObject;
    Selection* sourceSelection = nullptr;
    uint32_t sourceEdge = 0;
    CPoint sourcePoint;
    DrawObject* targetObject = nullptr;
    uint32_t targetEdge = 0;
    CPoint targetPoint;
    Spread* spread = nullptr;
    int32_t offset = 0;
    uint32_t distance = 0;
    uint32_t colour = 0;
    int style = 0;
    int valid = 0;

    // A vertical line holds x, a horizontal one y.
    bool IsVertical() const;
    bool IsHorizontal() const;
    bool SameAxis(const FeedbackLine& other) const;
    // The axis test's view of it: the edges of its selection or object, else its two points.
    DragConstraints::SnapMatch AsMatch() const;
    // Its own spread, else its source selection's, else its target's.
    Spread* GetSpread() const;

    // The two ends of the line between the source box and the target box (a
    // box of zero size for a point): spanning both from their far sides.
    // Empty when the ends share neither x nor y.
    static std::optional<std::pair<CPoint, CPoint>> Ends(const CRect& source, uint32_t sourceEdge,
                                                         const CRect& target, uint32_t targetEdge);
};
