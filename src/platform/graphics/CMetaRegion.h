#pragma once
// An area of a metafile picture: region objects and the clip. It is kept as
// non-overlapping polygons in the target's document units, so that a clip
// stays where it was set whatever mapping the picture changes to later.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DDblRect.h"

#include <string_view>
#include <vector>

namespace OrvelGDI {

class CMetaRegion {
public:
    // How a new area combines with the current one (the files' own numbers).
    enum Mode { kAnd = 1, kOr = 2, kXor = 3, kDiff = 4, kCopy = 5 };
    using Polygon = std::vector<O2DDblPoint>;

    CMetaRegion() = default;
    // The inside of the polygons (winding or alternate rule); each needs three points.
    explicit CMetaRegion(const std::vector<Polygon>& polygons, bool winding = false);

    // Rectangles of the enhanced files' region data (a 32-byte header, then
    // the count of rectangles as four 32-bit edges each); false when the
    // header is damaged or the rectangles do not fit in the data.
    static bool ParseRegionData(std::string_view data, std::vector<O2DDblRect>& rects);
    // Rectangles of a classic region object record's parameters (scans of
    // a top and bottom with left-right pairs); false when damaged.
    static bool ParseClassicRegion(std::string_view params, std::vector<O2DDblRect>& rects);

    // Combines `other` into this area by the mode; an unknown mode changes nothing.
    void Combine(const CMetaRegion& other, int mode);
    bool IsEmpty() const { return m_polygons.empty(); }
    const std::vector<Polygon>& GetPolygons() const { return m_polygons; }
    // The polygons as one point list and a count per polygon, as the render context takes them.
    void Flatten(std::vector<O2DDblPoint>& points, std::vector<size_t>& counts) const;

private:
    std::vector<Polygon> m_polygons;
};

} // namespace OrvelGDI
