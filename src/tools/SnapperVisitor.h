#pragma once
// One snapping search: visits the targets of each active spread in a fixed
// order (ruler guides, master guides, pages with their margins, layout
// guides and centres, objects, the grids, ruler marks) and keeps, per axis,
// the nearest candidate and the line that explains it. A candidate within
// the tolerance moves the result; one within twice the tolerance is a near
// miss that still leaves its (fainter) line; any candidate sets the best
// distance, so a later one must be nearer to win. Ties keep the earlier one.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "tools/FeedbackLine.h"

#include <cstdint>
#include <functional>
#include <vector>
#include <limits>

class DrawObject;
class KendrelDoc;
class Page;
class Selection;
class Spread;

class SnapperVisitor {
public:
    static constexpr uint32_t kNothing = std::numeric_limits<uint32_t>::max();

    struct Settings {
        bool snapToGuides = true;
        // "Show Bleed": each page's bleed (its layout's) is shown round it.
        bool showBleed = false;
        uint32_t guideColour = 0xFF0000;
        uint32_t marginColour = 0x0080FF;
        bool gridOn = false;
        int32_t gridSpacing = 0;
        CPoint gridOrigin;
        // Spacing of the finest ruler marks per axis; 0 without rulers.
        double rulerSpacingX = 0, rulerSpacingY = 0;
        // Where the rulers count from, in the query's coordinates: the marks
        // lie at whole spacings from it.
        CPoint rulerOrigin;
    };

    SnapperVisitor(CPoint query, int32_t tolX, int32_t tolY, uint32_t targets, uint32_t axes, uint32_t edges,
                   Selection* excluded, const Settings& settings);

    void SetRestrictedSpread(Spread* spread) { m_restricted = spread; }
    // Restricted to one spread, the guides and pages of any other offer nothing.
    bool IsOtherSpread(const Spread& spread) const { return m_restricted && m_restricted != &spread; }
    // The recent alignment points of an object, in its spread's coordinates.
    using RecentPoints = std::function<bool(DrawObject*, std::vector<CPoint>&)>;
    void SetRecentPoints(RecentPoints points) { m_recent = std::move(points); }
    // Visits one spread under its spread-to-paper transform; 2 stops the walk.
    int VisitSpread(Spread& spread, const O2DLtGeneral& toPaper);

    // 0 no candidate, 1 snapped, 2 a near miss (see above).
    int TestX(int32_t x);
    int TestY(int32_t y);
    int TestXY(CPoint p);
    // Keeps the line as the axis's record when it is nearer than the record.
    void RecordLine(int kind, CPoint from, CPoint to, int32_t offset, uint32_t distance, uint32_t colour, int style);
    // Grid snapping: the nearest grid line wins whatever the tolerance.
    void SnapToGrid(CPoint origin, int32_t spacingX, int32_t spacingY, const CRect& area);

    CPoint GetResult() const { return m_result; }
    uint32_t GetBestX() const { return m_bestX; }
    uint32_t GetBestY() const { return m_bestY; }
    const FeedbackLine& GetRecordX() const { return m_recordX; }
    const FeedbackLine& GetRecordY() const { return m_recordY; }
    bool AllExact() const;
    // The object whose port the point snapped to, or null.
    DrawObject* GetSnappedObject() const { return m_snapped; }

private:
    bool Axis(uint32_t axis) const { return (m_axes & axis) != 0; }
    bool Target(uint32_t bit) const { return (m_targets & bit) != 0; }
    CPoint ToPaper(CPoint p) const { return m_toPaper.Applied(p); }
    int VisitRulerGuides(Spread& spread);
    int VisitMasterGuides(Spread& spread);
    int VisitPages(Spread& spread);
    int VisitMargins(const Page& page, const CRect& pageRect);
    int VisitLayoutGuides(const Page& page);
    int VisitCentres(const CRect& box, const CRect& span);
    int VisitObjects(Spread& spread);
    int VisitObject(DrawObject& object);
    int VisitAlignment(DrawObject& object);
    // Connection ports: the nearest within the tolerance takes both axes.
    int VisitPorts(DrawObject& object);
    // Outlines: the nearest point of a curve within reach, whatever was
    // nearer before; the last contour that hits decides.
    int VisitOutlines(DrawObject& object);
    bool IsExcluded(DrawObject* object) const;

    CPoint m_query;
    CPoint m_result;
    int32_t m_tolX, m_tolY;
    uint32_t m_bestX = kNothing, m_bestY = kNothing;
    uint32_t m_targets, m_axes, m_edges;
    Selection* m_excluded;
    Settings m_settings;
    Spread* m_restricted = nullptr;
    Spread* m_spread = nullptr;
    RecentPoints m_recent;
    DrawObject* m_snapped = nullptr;
    O2DLtGeneral m_toPaper;
    FeedbackLine m_recordX, m_recordY;
    bool m_pixelGridLeftX = false, m_pixelGridLeftY = false;
};
