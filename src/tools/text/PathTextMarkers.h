#pragma once
// The three handles of one text on a path, in view coordinates: the start
// and end markers, hanging off the path where the text begins and ends and
// turned with it, and the vertical-offset handle, a short arm back from the
// start marker that ends as far off the curve as the text is lifted. A
// closed path has no end marker (the text runs once round from the start);
// a text on the curve itself has no offset handle.
#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <array>
#include <optional>
#include <vector>

class PathTextCurve;

class PathTextMarkers {
public:
    enum Handle : int { kNoHandle = 0, kStartMarker = 39, kEndMarker = 40, kOffsetHandle = 41 };
    // Device pixels back along the path from the start to the offset arm.
    static constexpr double kOffsetArm = 10;
    // Half the side of the square that hits the offset handle, in pixels.
    static constexpr double kOffsetHitHalf = 3;

    // `toView` carries the object's own coordinates to the view's; `pixel`
    // is the view units in one device pixel.
    PathTextMarkers(const PathTextCurve& run, const O2DLtGeneral& toView, double pixel);

    struct Marker {
        O2DDblPoint at;
        double angle = 0; // of the path there, in the view
    };
    const std::optional<Marker>& GetStart() const { return m_start; }
    const std::optional<Marker>& GetEnd() const { return m_end; }
    // From the arm's root on the path to its end; none without a lift.
    const std::optional<std::array<O2DDblPoint, 2>>& GetOffsetArm() const { return m_offset; }

    // The marker's outline: an arrow hanging off the path, 12 pixels long.
    std::vector<O2DDblPoint> MarkerOutline(const Marker& marker) const;
    // The handle under a view point: the offset handle first, then the start
    // and the end marker.
    Handle HitTest(O2DDblPoint view) const;

private:
    bool OnMarker(const Marker& marker, O2DDblPoint view) const;

    double m_pixel;
    std::optional<Marker> m_start;
    std::optional<Marker> m_end;
    std::optional<std::array<O2DDblPoint, 2>> m_offset;
};
