#pragma once
// Draws the border lines of a table, resolving at every grid junction which
// of the four lines meeting there covers the joint, and on screen adds light
// grey guide lines over the grid. Lines inside a merged cell are not drawn.
#include "platform/geometry/CRect.h"
#include "platform/table/CVisitorLayout.h"

#include <utility>

namespace OrvelGDI {
class CRenderContext;
}
namespace Table {
class CCellBorder;
class CTable;
} // namespace Table

class CTableLineRenderer : public Table::CVisitorLayout {
public:
    // How far each edge of a line reaches over a junction, as factors of
    // half the crossing lines' widths: for each of the four lines, against
    // the two lines that cross it.
    using Pair = std::pair<int, int>;
    struct Factors {
        Pair w{-1, -1};
        Pair e{-1, -1};
        Pair n{-1, -1};
        Pair s{-1, -1};
        bool operator==(const Factors&) const = default;
    };
    // The four borders meeting at a junction: west and east of it on the
    // row line, north and south on the column line (null for none).
    static Factors Resolve(const Table::CCellBorder* w, const Table::CCellBorder* e, const Table::CCellBorder* n,
                           const Table::CCellBorder* s);
    // The two edges' extensions past the junction of a line with factors
    // `f` against the crossing lines a (edge 1) and b (edge 2).
    static std::pair<double, double> Offsets(Pair f, const Table::CCellBorder* a, const Table::CCellBorder* b);
    // +1 for a line whose ends reach past its end point (square or round
    // caps), -1 for one cut at it.
    static int Reach(const Table::CCellBorder* border);

    CTableLineRenderer(OrvelGDI::CRenderContext& rc, bool drawLines, bool drawGuides)
        : m_rc(rc), m_drawLines(drawLines), m_drawGuides(drawGuides)
    {
    }
    void VisitRange(Table::CTable& table, const Table::CRange& range) override;
    virtual void DrawRowLine(Table::CTable& table, int x0, int x1, int row);
    virtual void DrawColumnLine(Table::CTable& table, int y0, int y1, int column);

private:
    // A horizontal (or vertical) stretch of a border from `from` to `to`
    // at `at`, its edges reaching out by the offsets at either end.
    void DrawSegment(const Table::CCellBorder& border, const CRect& box, bool horizontal, double at, double from,
                     double to, std::pair<double, double> start, std::pair<double, double> end);
    void DrawGuide(bool horizontal, double at, double from, double to);

    OrvelGDI::CRenderContext& m_rc;
    bool m_drawLines;
    bool m_drawGuides;
};
