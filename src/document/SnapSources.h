#pragma once
// What a drag can snap to on a spread, and the rule that picks one match per
// axis: ruler guides, the guides of the pages' master pages, the pages'
// corners and their layout guides. Each source offers lines (or points) in a
// fixed order; a line within the tolerance of the dragged point becomes the
// match of its axis when it is strictly nearer than the match before, so of
// two equally near lines the first offered stays.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <cstdint>
#include <functional>
#include <optional>

class Page;
class Spread;

struct SnapCandidate {
    enum Kind : int { kObject = 0, kGuide = 1, kLayoutGuide = 3, kPageEdge = 4, kPoint = 5 };
    int kind = kGuide;
    CPoint first;
    CPoint second;
    int32_t extra = 0;   // a layout guide: the distance to its other edge
    uint32_t colour = 0;
    int style = 0;
};

class SnapCollector {
public:
    SnapCollector(CPoint point, int32_t tolerance, bool askX = true, bool askY = true)
        : m_point(point), m_tolerance(tolerance), m_askX(askX), m_askY(askY)
    {
    }
    bool PassesX(int32_t x) const { return m_askX && Distance(x, m_point.x) <= m_tolerance; }
    bool PassesY(int32_t y) const { return m_askY && Distance(y, m_point.y) <= m_tolerance; }
    // A vertical line holds x, a horizontal one y.
    void OfferLine(const SnapCandidate& line);
    // A point is tested on each axis apart.
    void OfferPoint(CPoint point, int kind = SnapCandidate::kPoint);
    // Every asked axis has a match at distance 0: the walk can stop.
    bool AllExact() const;
    const std::optional<SnapCandidate>& GetX() const { return m_x; }
    const std::optional<SnapCandidate>& GetY() const { return m_y; }
    CPoint GetPoint() const { return m_point; }
    // The point moved onto the matches.
    CPoint Snapped() const;

private:
    static int64_t Distance(int64_t a, int64_t b) { return a < b ? b - a : a - b; }
    void Keep(std::optional<SnapCandidate>& slot, int64_t& best, int64_t distance, const SnapCandidate& c);

    CPoint m_point;
    int32_t m_tolerance;
    bool m_askX, m_askY;
    std::optional<SnapCandidate> m_x, m_y;
    int64_t m_bestX = INT64_MAX, m_bestY = INT64_MAX;
};

namespace SnapSources {

// Which sources a drag asks for.
enum : uint32_t { kRulerGuides = 0x01, kLayoutGuides = 0x02, kMasterGuides = 0x04, kPages = 0x20,
                  kObjects = 0x400, kEverything = 0x2000 };

struct Settings {
    bool snapToGuides = true;          // "Snap To Guides"
    uint32_t guideColour = 0x0000FF;   // "Guide Colour"
    uint32_t marginColour = 0xFF8000;  // "Margin Colour"
};

// The guides in the order both snapping passes offer them; each walk stops
// at the first visit that answers true, and answers whether one did.
// Ruler guides of the spread's visible layers, horizontal ones first.
using GuideVisit = std::function<bool(bool vertical, int32_t position)>;
bool ForEachRulerGuide(const Spread& spread, const GuideVisit& visit);
// Both edges of each of the page's layout guides, with the distance to the
// guide's other edge.
using LayoutGuideVisit = std::function<bool(bool vertical, int32_t position, int32_t gutter)>;
bool ForEachLayoutGuideEdge(const Page& page, const LayoutGuideVisit& visit);

// Each returns 2 when the walk can stop (every asked axis hit exactly), else 0.
int OfferRulerGuides(const Spread& spread, SnapCollector& collector, uint32_t sources, const Settings& settings);
// Each guide of the pages' master pages that falls on its page, moved onto
// the page: (vertical, position, page rectangle). Stops at the first visit
// that answers true, and answers whether one did.
using MasterGuideVisit = std::function<bool(bool vertical, int32_t position, const CRect& page)>;
bool ForEachMasterGuide(const Spread& spread, const MasterGuideVisit& visit);
int OfferMasterGuides(const Spread& spread, SnapCollector& collector, uint32_t sources, const Settings& settings);
int OfferPageCorners(const Page& page, SnapCollector& collector, uint32_t sources);
int OfferLayoutGuides(const Page& page, SnapCollector& collector, uint32_t sources, const Settings& settings);
// The spread's sources in order: ruler guides, master guides, then per page
// its corners and its layout guides.
int OfferSpread(const Spread& spread, SnapCollector& collector, uint32_t sources, const Settings& settings);

} // namespace SnapSources
