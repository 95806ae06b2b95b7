#include "app/tables/TableFormatAreas.h"

#include "platform/table/CellRule.h"
#include "platform/table/TableFormat.h"

#include <algorithm>
#include <climits>

namespace {

// The rule's first and last line and its modulus along one axis for an
// area from `low` to `high` (excluded) of a sample of `count` lines whose
// body runs from `bodyLow` to `bodyHigh` (excluded).
void AxisRule(int low, int high, int bodyLow, int bodyHigh, int count, int& first, int& last, Table::CellRule::Mod& mod)
{
    first = low < bodyLow ? low + 1 : low >= bodyHigh ? low - count : bodyLow + 1;
    last = high > bodyHigh ? high - count - 1 : high <= bodyLow ? high : 0;
    if (first == bodyLow + 1 && last == 0)
        mod = {bodyHigh - bodyLow, low - bodyLow, high - bodyLow - 1};
    else
        mod = {1, 0, 0};
}

} // namespace

int TableFormatAreas::AreaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_columns || y >= m_rows)
        return -1;
    return m_grid[static_cast<size_t>(y * m_columns + x)];
}

void TableFormatAreas::ResetGrid(int columns, int rows)
{
    m_columns = std::clamp(columns, 1, kMaxLines);
    m_rows = std::clamp(rows, 1, kMaxLines);
    m_grid.assign(static_cast<size_t>(m_columns * m_rows), -1);
    m_borders = CRect();
    m_areas.clear();
}

void TableFormatAreas::Paint(int area)
{
    const CRect& r = m_areas[static_cast<size_t>(area)].rect;
    for (int y = std::max(0, r.top); y < std::min(m_rows, r.bottom); ++y)
        for (int x = std::max(0, r.left); x < std::min(m_columns, r.right); ++x)
            Cell(x, y) = area;
}

void TableFormatAreas::DeleteCellFormat(int index)
{
    if (index < 0 || index >= static_cast<int>(m_formats.size()))
        return;
    m_formats.erase(m_formats.begin() + index);
    for (Area& area : m_areas) {
        if (area.format == index)
            area.format = -1;
        else if (area.format > index)
            --area.format;
    }
}

void TableFormatAreas::CompactAreas()
{
    int next = 0;
    const int count = static_cast<int>(m_areas.size());
    for (int j = 0; j < count; ++j) {
        CRect box;
        bool held = false;
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_columns; ++x) {
                if (Cell(x, y) != j)
                    continue;
                Cell(x, y) = next;
                const CRect cell(x, y, x + 1, y + 1);
                if (held)
                    box |= cell;
                else
                    box = cell;
                held = true;
            }
        if (!held)
            continue;
        m_areas[static_cast<size_t>(next)] = {box, m_areas[static_cast<size_t>(j)].format};
        ++next;
    }
    m_areas.resize(static_cast<size_t>(next));
}

void TableFormatAreas::ApplyCellFormat(const std::vector<CRect>& selection, int format)
{
    for (const CRect& s : selection) {
        for (size_t i = 0; i < m_areas.size(); ++i) {
            const CRect a = m_areas[i].rect;
            CRect x;
            if (!x.IntersectRect(a, s) || x == a)
                continue;
            if (x.left == a.left && x.right == a.right) {
                // The intersection spans the area's width: what is left above or below.
                if (x.top == a.top)
                    m_areas[i].rect.top = x.bottom;
                else if (x.bottom == a.bottom)
                    m_areas[i].rect.bottom = x.top;
            } else if (x.top == a.top && x.bottom == a.bottom) {
                if (x.left == a.left)
                    m_areas[i].rect.left = x.right;
                else if (x.right == a.right)
                    m_areas[i].rect.right = x.left;
            } else {
                CRect kept;
                CRect piece;
                if (x.left == a.left) {
                    if (x.top == a.top) {
                        kept = CRect(x.right, a.top, a.right, a.bottom);
                        piece = CRect(a.left, x.bottom, x.right, a.bottom);
                    } else {
                        kept = CRect(a.left, a.top, a.right, x.top);
                        piece = CRect(x.right, x.top, a.right, a.bottom);
                    }
                } else if (x.top == a.top) {
                    kept = CRect(a.left, a.top, x.left, a.bottom);
                    piece = CRect(x.left, a.top, a.right, a.bottom);
                } else {
                    kept = CRect(a.left, a.top, a.right, x.top);
                    piece = CRect(a.left, x.top, x.left, a.bottom);
                }
                m_areas[i].rect = kept;
                m_areas.push_back({piece, m_areas[i].format});
                Paint(static_cast<int>(i));
                Paint(static_cast<int>(m_areas.size()) - 1);
            }
        }
    }
    for (const CRect& s : selection) {
        m_areas.push_back({s, format});
        Paint(static_cast<int>(m_areas.size()) - 1);
    }
    CompactAreas();
}

int TableFormatAreas::FormatOfSelection(const std::vector<CRect>& selection) const
{
    int area = -2;
    for (const CRect& s : selection)
        for (int y = s.top; y < s.bottom; ++y)
            for (int x = s.left; x < s.right; ++x) {
                const int here = AreaAt(x, y);
                if (area != -2 && here != area)
                    return -1;
                area = here;
            }
    if (area < 0)
        return -1;
    return m_areas[static_cast<size_t>(area)].format;
}

const OrvelGDI::CFill* TableFormatAreas::GetFillAt(int x, int y) const
{
    for (const Area& area : m_areas)
        if (area.format >= 0 && area.format < static_cast<int>(m_formats.size()) &&
            area.rect.PtInRect(CPoint(x, y)))
            return m_formats[static_cast<size_t>(area.format)].GetFill();
    return nullptr;
}

bool TableFormatAreas::ChangeLines(bool rows, bool add)
{
    const int count = rows ? m_rows : m_columns;
    if (add ? count >= kMaxLines : count < 2)
        return false;
    // The first footer row (last column): lines are added and removed before it.
    const int first = count - (rows ? m_borders.bottom : m_borders.right);
    const int step = add ? 1 : -1;
    for (Area& area : m_areas) {
        int& low = rows ? area.rect.top : area.rect.left;
        int& high = rows ? area.rect.bottom : area.rect.right;
        if (low >= first)
            low += step;
        if (high >= first)
            high += step;
    }
    // The grid keeps its cells' areas; the new line takes the area now
    // covering it, the removed one (just before the footer) goes.
    const int columns = rows ? m_columns : m_columns + step;
    const int rowCount = rows ? m_rows + step : m_rows;
    std::vector<int> grid(static_cast<size_t>(columns * rowCount), -1);
    const int at = add ? first : first - 1;
    for (int y = 0; y < rowCount; ++y)
        for (int x = 0; x < columns; ++x) {
            const int line = rows ? y : x;
            if (add && line == at) {
                int holder = -1;
                for (size_t i = 0; i < m_areas.size(); ++i)
                    if (m_areas[i].rect.PtInRect(CPoint(x, y)))
                        holder = static_cast<int>(i);
                grid[static_cast<size_t>(y * columns + x)] = holder;
                continue;
            }
            const int from = add ? (line > at ? line - 1 : line) : (line >= at ? line + 1 : line);
            const int sx = rows ? x : from;
            const int sy = rows ? from : y;
            grid[static_cast<size_t>(y * columns + x)] = m_grid[static_cast<size_t>(sy * m_columns + sx)];
        }
    m_grid = std::move(grid);
    m_columns = columns;
    m_rows = rowCount;
    if (!add)
        CompactAreas();
    return true;
}

bool TableFormatAreas::AddRow()
{
    return ChangeLines(true, true);
}

bool TableFormatAreas::RemoveRow()
{
    return ChangeLines(true, false);
}

bool TableFormatAreas::AddColumn()
{
    return ChangeLines(false, true);
}

bool TableFormatAreas::RemoveColumn()
{
    return ChangeLines(false, false);
}

void TableFormatAreas::AddRuleForArea(Table::TableFormat& format, const CRect& area, int cellFormat,
                                      const CRect& borders, const CSize& size)
{
    const int cL = borders.left;
    const int cR = size.cx - borders.right;
    const int rT = borders.top;
    const int rB = size.cy - borders.bottom;
    const CRect& a = area;
    if (a.left < cL && cL < a.right && a.right < cR) {
        AddRuleForArea(format, CRect(a.left, a.top, cL, a.bottom), cellFormat, borders, size);
        AddRuleForArea(format, CRect(cL, a.top, a.right, a.bottom), cellFormat, borders, size);
    } else if (cL < a.left && a.left < cR && a.right > cR) {
        AddRuleForArea(format, CRect(a.left, a.top, cR, a.bottom), cellFormat, borders, size);
        AddRuleForArea(format, CRect(cR, a.top, a.right, a.bottom), cellFormat, borders, size);
    } else if (a.top < rT && rT < a.bottom && a.bottom < rB) {
        AddRuleForArea(format, CRect(a.left, a.top, a.right, rT), cellFormat, borders, size);
        AddRuleForArea(format, CRect(a.left, rT, a.right, a.bottom), cellFormat, borders, size);
    } else if (rT < a.top && a.top < rB && a.bottom > rB) {
        AddRuleForArea(format, CRect(a.left, a.top, a.right, rB), cellFormat, borders, size);
        AddRuleForArea(format, CRect(a.left, rB, a.right, a.bottom), cellFormat, borders, size);
    } else {
        int firstX = 0, lastX = 0, firstY = 0, lastY = 0;
        Table::CellRule::Mod modX, modY;
        AxisRule(a.left, a.right, cL, cR, size.cx, firstX, lastX, modX);
        AxisRule(a.top, a.bottom, rT, rB, size.cy, firstY, lastY, modY);
        Table::CellRule rule(firstX, lastX, firstY, lastY);
        rule.SetXMod(modX.period, modX.first, modX.last);
        rule.SetYMod(modY.period, modY.first, modY.last);
        rule.SetFormat(std::max(0, cellFormat));
        format.AddRule(rule);
    }
}

void TableFormatAreas::SaveToFormat(Table::TableFormat& format)
{
    format.ClearRules();
    format.ClearFormats();
    for (const Table::CellFormat& cell : m_formats)
        format.AddCellFormat(cell);
    CompactAreas();
    const CSize size(m_columns, m_rows);
    for (int i = static_cast<int>(m_areas.size()) - 1; i >= 0; --i) {
        const Area& area = m_areas[static_cast<size_t>(i)];
        const int cell = area.format < static_cast<int>(m_formats.size()) ? area.format : -1;
        AddRuleForArea(format, area.rect, cell, m_borders, size);
    }
    format.SetOptimalSize(size);
    format.SetBorders(m_borders);
}

void TableFormatAreas::LoadFromFormat(const Table::TableFormat& format)
{
    m_formats.clear();
    const CSize size = format.GetOptimalSize();
    ResetGrid(size.cx, size.cy);
    m_borders = format.GetBorders();
    for (const Table::CellFormat& cell : format.GetCellFormats())
        m_formats.push_back(cell);
    const std::vector<Table::CellRule>& rules = format.GetRules();
    const int n = static_cast<int>(rules.size());
    m_areas.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Table::CellRule& rule = rules[static_cast<size_t>(i)];
        Area& area = m_areas[static_cast<size_t>(n - 1 - i)];
        area.rect = rule.GetRect(CSize(m_columns, m_rows), m_borders);
        area.format = rule.GetFormat() < static_cast<int>(m_formats.size()) ? rule.GetFormat() : -1;
    }
    for (int i = 0; i < n; ++i)
        Paint(i);
    m_protected = format.IsProtected();
}
