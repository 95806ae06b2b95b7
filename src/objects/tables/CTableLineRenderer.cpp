#include "objects/tables/CTableLineRenderer.h"

#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/table/CCell.h"
#include "platform/table/CTable.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;
using Table::CCell;
using Table::CCellBorder;

namespace {

constexpr uint32_t kGuideColour = 0xC0C0C0;

bool Present(const CCellBorder* b)
{
    return b && !b->IsAbsent();
}

bool Match(const CCellBorder* a, const CCellBorder* b)
{
    if (!Present(a) || !Present(b))
        return false;
    return a->GetLineStyle() == b->GetLineStyle() || a->GetLineStyle()->IsEqual(*b->GetLineStyle());
}

const CCellBorder* Top(const CCell* cell)
{
    return cell ? &cell->GetLocalBorder(CCell::kTop) : nullptr;
}

const CCellBorder* Left(const CCell* cell)
{
    return cell ? &cell->GetLocalBorder(CCell::kLeft) : nullptr;
}

// The cells on either side of a line share one merged cell.
bool InsideMerge(const Table::CTable& table, int x, int y, int dx, int dy)
{
    if (x - dx < 0 || y - dy < 0 || x >= table.GetLimX() || y >= table.GetLimY())
        return false;
    return table.GetMergedRange(x, y) == table.GetMergedRange(x - dx, y - dy) &&
           table.GetMergedRange(x, y).Width() * table.GetMergedRange(x, y).Height() > 1;
}

} // namespace

int CTableLineRenderer::Reach(const CCellBorder* border)
{
    return border && border->GetLineStyle() && border->GetLineStyle()->GetCap() != LineCap::Butt ? 1 : -1;
}

CTableLineRenderer::Factors CTableLineRenderer::Resolve(const CCellBorder* w, const CCellBorder* e,
                                                        const CCellBorder* n, const CCellBorder* s)
{
    const bool we = Match(w, e);
    const bool ns = Match(n, s);
    Factors f;
    auto same = [](int k) { return Pair{k, k}; };
    const Pair one{1, 1};
    if (we && ns && Match(w, n)) {
        const Pair k = same(Reach(w));
        return {k, k, k, k};
    }
    if (we && Match(w, n))
        return {same(Reach(w)), same(Reach(w)), same(Reach(w)), one};
    if (we && Match(w, s))
        return {same(Reach(w)), same(Reach(w)), one, same(Reach(w))};
    if (ns && Match(n, w))
        return {same(Reach(w)), one, same(Reach(w)), same(Reach(w))};
    if (ns && Match(n, e))
        return {one, same(Reach(e)), same(Reach(e)), same(Reach(e))};
    if (we)
        return {{-1, -1}, {-1, -1}, one, one};
    if (ns)
        return {one, one, {-1, -1}, {-1, -1}};
    const Factors x{one, {0, 1}, one, {1, 0}};
    const Factors y{{1, 0}, one, {0, 1}, one};
    const Factors z{one, {1, 0}, {1, 0}, one};
    const Factors v{{0, 1}, one, one, {0, 1}};
    const bool eWins = Present(e) && Present(w) &&
                       (e->GetWidth() > w->GetWidth() || (e->GetWidth() == w->GetWidth() && Reach(e) == -1));
    if (Match(w, n))
        return Match(e, s) && eWins ? x : y;
    if (Match(w, s))
        return Match(e, n) && eWins ? z : v;
    if (Match(e, n))
        return z;
    if (Match(e, s))
        return x;
    return f;
}

std::pair<double, double> CTableLineRenderer::Offsets(Pair f, const CCellBorder* a, const CCellBorder* b)
{
    const double wa = Present(a) ? a->GetWidth() : 0;
    const double wb = Present(b) ? b->GetWidth() : 0;
    std::pair<double, double> out{-std::max(wa, wb) / 2, -std::max(wa, wb) / 2};
    if (Present(a) && f.first != 0)
        out.first = wa * f.first / 2;
    if (Present(b) && f.second != 0)
        out.second = wb * f.second / 2;
    return out;
}

void CTableLineRenderer::VisitRange(Table::CTable& table, const Table::CRange& range)
{
    for (int row = range.y0; row <= range.y1; ++row)
        DrawRowLine(table, range.x0, range.x1, row);
    for (int column = range.x0; column <= range.x1; ++column)
        DrawColumnLine(table, range.y0, range.y1, column);
}

void CTableLineRenderer::DrawRowLine(Table::CTable& table, int x0, int x1, int row)
{
    const double at = table.GetPosY(row);
    for (int c = x0; c < x1; ++c) {
        const CCell* cell = table.GetCell(c, row);
        if (!cell || InsideMerge(table, c, row, 0, 1))
            continue;
        const CCellBorder& own = cell->GetLocalBorder(CCell::kTop);
        const CCell* right = cell->GetNeighbor(CCell::kRight);
        const double from = table.GetPosX(c);
        const double to = table.GetPosX(c + 1);
        if (!own.IsHidden() && m_drawLines && own.IsVisible()) {
            const CCell* up = cell->GetNeighbor(CCell::kTop);
            const Factors startF = Resolve(Top(cell->GetNeighbor(CCell::kLeft)), &own, Left(up), Left(cell));
            std::pair<double, double> end{0, 0};
            if (right) {
                const CCell* rightUp = right->GetNeighbor(CCell::kTop);
                end = Offsets(Resolve(&own, Top(right), Left(rightUp), Left(right)).w, Left(rightUp), Left(right));
            }
            CRect box = cell->GetBrokenBBox();
            if (row == table.GetLimY())
                if (const CCell* above = cell->GetNeighbor(CCell::kTop))
                    box = above->GetBrokenBBox();
            DrawSegment(own, box, true, at, from, to, Offsets(startF.e, Left(up), Left(cell)), end);
        }
        if (m_drawGuides && right)
            DrawGuide(true, at, from, to);
    }
}

void CTableLineRenderer::DrawColumnLine(Table::CTable& table, int y0, int y1, int column)
{
    const double at = table.GetPosX(column);
    for (int r = y0; r < y1; ++r) {
        const CCell* cell = table.GetCell(column, r);
        const CCell* below = cell ? cell->GetNeighbor(CCell::kBottom) : nullptr;
        if (!cell || !below || InsideMerge(table, column, r, 1, 0))
            continue;
        const CCellBorder& own = cell->GetLocalBorder(CCell::kLeft);
        const double from = table.GetPosY(r);
        const double to = table.GetPosY(r + 1);
        if (!own.IsHidden() && m_drawLines && own.IsVisible()) {
            const CCell* left = cell->GetNeighbor(CCell::kLeft);
            const Factors startF =
                Resolve(Top(left), Top(cell), Left(cell->GetNeighbor(CCell::kTop)), &own);
            const Factors endF = Resolve(Top(below->GetNeighbor(CCell::kLeft)), Top(below), &own, Left(below));
            CRect box = cell->GetBrokenBBox();
            if (column == table.GetLimX() && left)
                box = left->GetBrokenBBox();
            DrawSegment(own, box, false, at, from, to, Offsets(startF.s, Top(cell), Top(left)),
                        Offsets(endF.n, Top(below), Top(below->GetNeighbor(CCell::kLeft))));
        }
        if (m_drawGuides)
            DrawGuide(false, at, from, to);
    }
}

void CTableLineRenderer::DrawSegment(const CCellBorder& border, const CRect& box, bool horizontal, double at,
                                     double from, double to, std::pair<double, double> start,
                                     std::pair<double, double> end)
{
    const double half = border.GetWidth() / 2;
    const CRect control = CFill::GetDefaultControlRect();
    std::unique_ptr<CFill> fill = border.GetFill()->Clone();
    const O2DDblRect area(box.left, box.top, box.right, box.bottom);
    fill->Transform(O2DDblRect(control.left, control.top, control.right, control.bottom), area);
    std::unique_ptr<CFill> transparency = border.GetTransparency() ? border.GetTransparency()->Clone() : nullptr;
    const CLineStyle& style = *border.GetLineStyle();
    // Plain lines are drawn as their outline, each edge reaching as far as
    // its junction allows; patterned ones are stroked between the mean ends.
    if (style.GetDashLengths().empty() && style.GetDoubleLine() == 0) {
        O2DDblPoint points[4];
        if (horizontal) {
            points[0] = O2DDblPoint(from - start.first, at - half);
            points[1] = O2DDblPoint(to + end.first, at - half);
            points[2] = O2DDblPoint(to + end.second, at + half);
            points[3] = O2DDblPoint(from - start.second, at + half);
        } else {
            points[0] = O2DDblPoint(at + half, from - start.first);
            points[1] = O2DDblPoint(at + half, to + end.first);
            points[2] = O2DDblPoint(at - half, to + end.second);
            points[3] = O2DDblPoint(at - half, from - start.second);
        }
        const size_t count = 4;
        m_rc.PushBrush(CGDIBrush(*fill, transparency.get()));
        m_rc.PushPen(CGDIPen::GetNull());
        m_rc.PolyPolygon(points, &count, 1);
        m_rc.PopPen();
        m_rc.PopBrush();
        return;
    }
    const double a = from - (start.first + start.second) / 2;
    const double b = to + (end.first + end.second) / 2;
    const O2DDblPoint points[2] = {horizontal ? O2DDblPoint(a, at) : O2DDblPoint(at, a),
                                   horizontal ? O2DDblPoint(b, at) : O2DDblPoint(at, b)};
    const size_t count = 2;
    m_rc.PushPen(CGDIPen(*fill, transparency.get(), style));
    m_rc.PushBrush(CGDIBrush(CFill::GetNull()));
    m_rc.PolyPolyline(points, &count, 1);
    m_rc.PopBrush();
    m_rc.PopPen();
}

void CTableLineRenderer::DrawGuide(bool horizontal, double at, double from, double to)
{
    if (m_rc.GetDrawMode() != 0)
        return;
    const double width = std::trunc(std::max(1.0, m_rc.OneLogicalPixel()));
    O2DDblPoint points[2] = {horizontal ? O2DDblPoint(from, at) : O2DDblPoint(at, from),
                             horizontal ? O2DDblPoint(to, at) : O2DDblPoint(at, to)};
    m_rc.DeviceAlign(points[0]);
    m_rc.DeviceAlign(points[1]);
    const size_t count = 2;
    m_rc.PushPen(CGDIPen(CRGBColour(kGuideColour), width));
    m_rc.PushBrush(CGDIBrush(CFill::GetNull()));
    m_rc.PolyPolyline(points, &count, 1);
    m_rc.PopBrush();
    m_rc.PopPen();
}
