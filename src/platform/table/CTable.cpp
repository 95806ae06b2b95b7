#include "platform/table/CTable.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "platform/table/CFactory.h"
#include "platform/table/CTableFrame.h"
#include "platform/table/TableFormat.h"

#include <algorithm>
#include <cmath>

namespace Table {

VT_IMPLEMENT_SERIAL(CTable, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// The longest grid a record may give: beyond it the record is damaged.
constexpr int kMaxLim = 10000;

// Boundary positions scaled so the last is `total`; sizes keep at least
// the smallest size.
void ScalePositions(std::vector<int>& pos, int total)
{
    if (pos.size() < 2 || total <= 0)
        return;
    const double span = pos.back() - pos.front();
    if (span <= 0)
        return;
    const int start = pos.front();
    std::vector<int> scaled(pos.size());
    scaled[0] = start;
    for (size_t i = 1; i < pos.size(); ++i) {
        const int at = start + static_cast<int>(std::lround((pos[i] - start) * (total / span)));
        scaled[i] = std::max(at, scaled[i - 1] + CTable::kMinSize);
    }
    pos = std::move(scaled);
}

// Moves every boundary from `from` on by `delta`.
void ShiftFrom(std::vector<int>& pos, size_t from, int delta)
{
    for (size_t i = from; i < pos.size(); ++i)
        pos[i] += delta;
}

// Inserts `count` sizes of `size` before boundary `at`.
void InsertSizes(std::vector<int>& pos, int at, int count, int size)
{
    const int base = pos[static_cast<size_t>(at)];
    std::vector<int> added;
    for (int i = 0; i < count; ++i)
        added.push_back(base + i * size);
    ShiftFrom(pos, static_cast<size_t>(at), count * size);
    pos.insert(pos.begin() + at, added.begin(), added.end());
}

void EraseSizes(std::vector<int>& pos, int at, int count)
{
    const int removed = pos[static_cast<size_t>(at + count)] - pos[static_cast<size_t>(at)];
    pos.erase(pos.begin() + at, pos.begin() + at + count);
    ShiftFrom(pos, static_cast<size_t>(at), -removed);
}

// A merged range after inserting `count` lines before `at` on one axis.
void InsertInto(int& first, int& end, int at, int count)
{
    if (at <= first)
        first += count, end += count;
    else if (at < end)
        end += count;
}

void EraseFrom(int& first, int& end, int at, int count)
{
    const int stop = at + count;
    auto moved = [&](int v) { return v <= at ? v : (v >= stop ? v - count : at); };
    first = moved(first);
    end = moved(end);
}

} // namespace

CTable::CTable() = default;

CTable::CTable(const CTable& other) : CObject(), Kernel::CRefCount()
{
    CopyContents(other);
}

CTable& CTable::operator=(const CTable& other)
{
    if (this != &other)
        CopyContents(other);
    return *this;
}

CTable::~CTable()
{
    ReleaseCells();
}

Kernel::CPtr<CTable> CTable::Clone() const
{
    return Kernel::CPtr<CTable>(new CTable(*this));
}

CFactory& CTable::GetFactory() const
{
    return CFactory::GetDefault();
}

void CTable::ReleaseCells()
{
    for (auto& row : m_cells)
        for (auto& cell : row)
            if (cell) {
                if (m_frame)
                    m_frame->OnCellLeft(*cell);
                cell->DetachRoot();
                cell->SetTable(nullptr);
            }
    m_cells.assign(1, {});
    m_changed.clear();
}

void CTable::CopyContents(const CTable& other)
{
    ReleaseCells();
    m_limX = other.m_limX;
    m_limY = other.m_limY;
    m_posX = other.m_posX;
    m_posY = other.m_posY;
    m_merges = other.m_merges;
    m_unit = other.m_unit;
    m_binding = other.m_binding;
    m_name = other.m_name;
    m_format = other.m_format ? other.m_format->Clone() : nullptr;
    if (!m_root)
        m_root = other.m_root;
    m_cells.assign(other.m_cells.size(), {});
    for (size_t y = 0; y < other.m_cells.size(); ++y)
        for (const auto& cell : other.m_cells[y]) {
            Kernel::CPtr<CCell> copy = cell ? cell->Clone() : nullptr;
            if (copy) {
                copy->SetTable(this);
                copy->AttachRoot(m_root);
            }
            m_cells[y].push_back(copy);
        }
    RenumberCells();
    TellFrameOfCells();
}

void CTable::TellFrameOfCells()
{
    if (!m_frame)
        return;
    for (auto& row : m_cells)
        for (auto& cell : row)
            if (cell)
                m_frame->OnCellJoined(*cell);
}

void CTable::RenumberCells()
{
    for (size_t y = 0; y < m_cells.size(); ++y)
        for (size_t x = 0; x < m_cells[y].size(); ++x)
            if (CCell* cell = m_cells[y][x].get()) {
                cell->SetTable(this);
                cell->SetCoord(static_cast<int>(x), static_cast<int>(y));
            }
}

void CTable::SetRoot(Story::CRoot* root)
{
    m_root = root;
    for (auto& row : m_cells)
        for (auto& cell : row)
            if (cell)
                cell->AttachRoot(root);
}

void CTable::LetCellGo(CCell& cell)
{
    m_changed.erase(&cell);
    if (m_frame)
        m_frame->OnCellLeft(cell);
    cell.DetachRoot();
}

Kernel::CPtr<CCell> CTable::MakeCell(int x, int y, bool initial)
{
    Kernel::CPtr<CCell> cell = GetFactory().NewCell(this);
    cell->SetTable(this);
    cell->SetCoord(x, y);
    cell->CreateStory(m_root);
    if (m_frame)
        m_frame->OnCellCreated(*cell, initial);
    return cell;
}

void CTable::FillGrid(bool initial)
{
    Resize(m_limX, m_limY);
    for (int y = 0; y <= m_limY; ++y)
        for (int x = 0; x <= m_limX; ++x) {
            Kernel::CPtr<CCell>& cell = m_cells[static_cast<size_t>(y)][static_cast<size_t>(x)];
            if (!cell)
                cell = MakeCell(x, y, initial);
        }
    RenumberCells();
}

void CTable::Resize(int columns, int rows)
{
    for (size_t y = static_cast<size_t>(rows) + 1; y < m_cells.size(); ++y)
        for (auto& cell : m_cells[y])
            if (cell)
                LetCellGo(*cell);
    m_cells.resize(static_cast<size_t>(rows) + 1);
    for (auto& row : m_cells) {
        for (size_t x = static_cast<size_t>(columns) + 1; x < row.size(); ++x)
            if (row[x])
                LetCellGo(*row[x]);
        row.resize(static_cast<size_t>(columns) + 1);
    }
}

void CTable::SetLimX(int columns, int width)
{
    columns = std::clamp(columns, 0, kMaxLim);
    if (columns > m_limX)
        InsX(m_limX, columns - m_limX);
    else if (columns < m_limX)
        DelX(columns, m_limX - columns);
    ScalePositions(m_posX, width);
}

void CTable::SetLimY(int rows, int height)
{
    rows = std::clamp(rows, 0, kMaxLim);
    if (rows > m_limY)
        InsY(m_limY, rows - m_limY);
    else if (rows < m_limY)
        DelY(rows, m_limY - rows);
    ScalePositions(m_posY, height);
}

CCell* CTable::GetCell(int x, int y, bool master) const
{
    if (x < 0 || y < 0 || x > m_limX || y > m_limY)
        return nullptr;
    if (master && x < m_limX && y < m_limY) {
        const CRange merged = GetMergedRange(x, y);
        x = merged.x0;
        y = merged.y0;
    }
    const auto& row = m_cells[static_cast<size_t>(y)];
    return static_cast<size_t>(x) < row.size() ? row[static_cast<size_t>(x)].get() : nullptr;
}

CCell* CTable::GetCellOfStory(const Story::CStory* story) const
{
    for (const auto& row : m_cells)
        for (const auto& cell : row)
            if (cell && story && cell->GetStory() == story)
                return cell.get();
    return nullptr;
}

CCell* CTable::GetCellOfColumn(const Story::CColumn* column) const
{
    for (const auto& row : m_cells)
        for (const auto& cell : row)
            if (cell && column && cell->GetColumn() == column)
                return cell.get();
    return nullptr;
}

std::vector<CCell*> CTable::GetCells() const
{
    std::vector<CCell*> cells;
    for (int y = 0; y < m_limY; ++y)
        for (int x = 0; x < m_limX; ++x)
            if (CCell* cell = GetCell(x, y))
                cells.push_back(cell);
    return cells;
}

int CTable::GetPosX(int x) const
{
    if (m_posX.empty())
        return 0;
    return m_posX[static_cast<size_t>(std::clamp(x, 0, static_cast<int>(m_posX.size()) - 1))];
}

int CTable::GetPosY(int y) const
{
    if (m_posY.empty())
        return 0;
    return m_posY[static_cast<size_t>(std::clamp(y, 0, static_cast<int>(m_posY.size()) - 1))];
}

void CTable::SetColWidth(int x, int width)
{
    if (x < 0 || x >= m_limX)
        return;
    ShiftFrom(m_posX, static_cast<size_t>(x) + 1, std::max(width, kMinSize) - GetColWidth(x));
}

void CTable::SetRowHeight(int y, int height)
{
    if (y < 0 || y >= m_limY)
        return;
    ShiftFrom(m_posY, static_cast<size_t>(y) + 1, std::max(height, kMinSize) - GetRowHeight(y));
}

void CTable::SetPosX(int x, int pos)
{
    if (x < 0 || x > m_limX)
        return;
    if (x > 0)
        pos = std::max(pos, GetPosX(x - 1) + kMinSize);
    ShiftFrom(m_posX, static_cast<size_t>(x), pos - GetPosX(x));
}

void CTable::SetPosY(int y, int pos)
{
    if (y < 0 || y > m_limY)
        return;
    if (y > 0)
        pos = std::max(pos, GetPosY(y - 1) + kMinSize);
    ShiftFrom(m_posY, static_cast<size_t>(y), pos - GetPosY(y));
}

CRect CTable::GetBBox() const
{
    return CRect(GetPosX(0), GetPosY(0), GetPosX(m_limX), GetPosY(m_limY));
}

int CTable::GetMinRowHeight(int y)
{
    int height = kMinSize;
    for (int x = 0; x < m_limX; ++x) {
        CCell* cell = GetCell(x, y);
        if (!cell || cell->IsBrokenInto() || GetMergedRange(x, y).Height() != 1)
            continue;
        height = std::max(height, cell->GetMinHeight());
    }
    return height;
}

bool CTable::InsX(int at, int count)
{
    if (at < 0 || at > m_limX || count <= 0 || m_limX + count > kMaxLim)
        return false;
    const int like = at < m_limX ? at : at - 1;
    const int size = like >= 0 ? GetColWidth(like) : kDefaultSize;
    InsertSizes(m_posX, at, count, size);
    for (auto& row : m_cells) {
        const CCell* model = like >= 0 && static_cast<size_t>(like) < row.size() ? row[static_cast<size_t>(like)].get() : nullptr;
        for (int i = 0; i < count; ++i)
            row.insert(row.begin() + at, Kernel::CPtr<CCell>());
        if (model)
            for (int i = 0; i < count; ++i) {
                row[static_cast<size_t>(at + i)] = MakeCell(at + i, model->GetY(), true);
                row[static_cast<size_t>(at + i)]->Paste(*model, CCell::kPasteFormat | CCell::kPasteBorders);
            }
    }
    for (CRange& merged : m_merges)
        InsertInto(merged.x0, merged.x1, at, count);
    m_limX += count;
    FillGrid(true);
    return true;
}

bool CTable::InsY(int at, int count)
{
    if (at < 0 || at > m_limY || count <= 0 || m_limY + count > kMaxLim)
        return false;
    const int like = at < m_limY ? at : at - 1;
    const int size = like >= 0 ? GetRowHeight(like) : kDefaultSize / 4;
    InsertSizes(m_posY, at, count, size);
    std::vector<Kernel::CPtr<CCell>> model = like >= 0 ? m_cells[static_cast<size_t>(like)] : std::vector<Kernel::CPtr<CCell>>();
    for (int i = 0; i < count; ++i) {
        std::vector<Kernel::CPtr<CCell>> row(static_cast<size_t>(m_limX) + 1);
        for (size_t x = 0; x < model.size() && x < row.size(); ++x)
            if (model[x]) {
                row[x] = MakeCell(static_cast<int>(x), at + i, true);
                row[x]->Paste(*model[x], CCell::kPasteFormat | CCell::kPasteBorders);
            }
        m_cells.insert(m_cells.begin() + at + i, std::move(row));
    }
    for (CRange& merged : m_merges)
        InsertInto(merged.y0, merged.y1, at, count);
    m_limY += count;
    FillGrid(true);
    return true;
}

bool CTable::DelX(int at, int count)
{
    if (at < 0 || count <= 0 || at + count > m_limX)
        return false;
    EraseSizes(m_posX, at, count);
    for (auto& row : m_cells) {
        for (int i = at; i < at + count && static_cast<size_t>(i) < row.size(); ++i)
            if (row[static_cast<size_t>(i)])
                LetCellGo(*row[static_cast<size_t>(i)]);
        row.erase(row.begin() + at, row.begin() + std::min<size_t>(row.size(), static_cast<size_t>(at + count)));
    }
    for (CRange& merged : m_merges)
        EraseFrom(merged.x0, merged.x1, at, count);
    std::erase_if(m_merges, [](const CRange& r) { return r.IsEmpty() || (r.Width() == 1 && r.Height() == 1); });
    m_limX -= count;
    FillGrid(false);
    return true;
}

bool CTable::DelY(int at, int count)
{
    if (at < 0 || count <= 0 || at + count > m_limY)
        return false;
    EraseSizes(m_posY, at, count);
    for (int i = at; i < at + count; ++i)
        for (auto& cell : m_cells[static_cast<size_t>(i)])
            if (cell)
                LetCellGo(*cell);
    m_cells.erase(m_cells.begin() + at, m_cells.begin() + at + count);
    for (CRange& merged : m_merges)
        EraseFrom(merged.y0, merged.y1, at, count);
    std::erase_if(m_merges, [](const CRange& r) { return r.IsEmpty() || (r.Width() == 1 && r.Height() == 1); });
    m_limY -= count;
    FillGrid(false);
    return true;
}

CRange CTable::GetMergedRange(int x, int y) const
{
    for (const CRange& merged : m_merges)
        if (merged.Contains(x, y))
            return merged;
    return CRange(x, y, x + 1, y + 1);
}

int CTable::GetBreakEnd(int x, int y, int side) const
{
    const CRange merged = GetMergedRange(x, y);
    switch (side) {
    case CCell::kLeft:
        return merged.x0;
    case CCell::kTop:
        return merged.y0;
    case CCell::kBottom:
        return merged.y1 - 1;
    default:
        return merged.x1 - 1;
    }
}

CRange CTable::ExpandToMerges(const CRange& range) const
{
    CRange out = range;
    for (bool grew = true; grew;) {
        grew = false;
        for (const CRange& merged : m_merges)
            if (out.Intersects(merged) && !out.Contains(merged)) {
                out = out | merged;
                grew = true;
            }
    }
    return out;
}

bool CTable::SetRangeBreaks(const CRange& range, bool merge)
{
    if (range.IsEmpty() || !GetRange().Contains(range))
        return false;
    if (!merge) {
        std::erase_if(m_merges, [&](const CRange& r) { return range.Contains(r); });
        return true;
    }
    std::erase_if(m_merges, [&](const CRange& r) { return r.Intersects(range); });
    if (range.Width() == 1 && range.Height() == 1)
        return true;
    CCell* first = GetCell(range.x0, range.y0);
    for (int y = range.y0; y < range.y1; ++y)
        for (int x = range.x0; x < range.x1; ++x) {
            CCell* cell = GetCell(x, y);
            if (cell == first || !cell || !cell->HasText())
                continue;
            if (first->HasText())
                first->AppendText(std::wstring(1, Story::CStory::kParagraphEnd));
            first->AppendText(cell->GetText());
            cell->Clear();
        }
    m_merges.push_back(range);
    return true;
}

namespace {

bool IsPermutation(const std::vector<int>& order, int count)
{
    if (static_cast<int>(order.size()) != count)
        return false;
    std::vector<bool> seen(order.size(), false);
    for (int i : order) {
        if (i < 0 || i >= count || seen[static_cast<size_t>(i)])
            return false;
        seen[static_cast<size_t>(i)] = true;
    }
    return true;
}

} // namespace

bool CTable::SetRowOrder(const std::vector<int>& order, int x0, int x1)
{
    x0 = std::clamp(x0, 0, m_limX);
    x1 = std::clamp(x1, x0, m_limX);
    if (!IsPermutation(order, m_limY))
        return false;
    const CRange area(x0, 0, x1, m_limY);
    for (const CRange& merged : m_merges)
        if (merged.Intersects(area) && (merged.Height() != 1 || !area.Contains(merged)))
            return false;
    const auto before = m_cells;
    for (int y = 0; y < m_limY; ++y)
        for (int x = x0; x < x1; ++x)
            m_cells[static_cast<size_t>(y)][static_cast<size_t>(x)] =
                before[static_cast<size_t>(order[static_cast<size_t>(y)])][static_cast<size_t>(x)];
    // Merged cells of one row go where their row went.
    for (CRange& merged : m_merges)
        if (merged.Intersects(area)) {
            const int to = static_cast<int>(std::find(order.begin(), order.end(), merged.y0) - order.begin());
            merged.y0 = to;
            merged.y1 = to + 1;
        }
    RenumberCells();
    return true;
}

bool CTable::SetColumnOrder(const std::vector<int>& order, int y0, int y1)
{
    y0 = std::clamp(y0, 0, m_limY);
    y1 = std::clamp(y1, y0, m_limY);
    if (!IsPermutation(order, m_limX))
        return false;
    const CRange area(0, y0, m_limX, y1);
    for (const CRange& merged : m_merges)
        if (merged.Intersects(area) && (merged.Width() != 1 || !area.Contains(merged)))
            return false;
    const auto before = m_cells;
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < m_limX; ++x)
            m_cells[static_cast<size_t>(y)][static_cast<size_t>(x)] =
                before[static_cast<size_t>(y)][static_cast<size_t>(order[static_cast<size_t>(x)])];
    for (CRange& merged : m_merges)
        if (merged.Intersects(area)) {
            const int to = static_cast<int>(std::find(order.begin(), order.end(), merged.x0) - order.begin());
            merged.x0 = to;
            merged.x1 = to + 1;
        }
    RenumberCells();
    return true;
}

void CTable::SetMerges(const std::vector<CRange>& merges)
{
    m_merges.clear();
    for (const CRange& merged : merges)
        if (GetRange().Contains(merged) && (merged.Width() > 1 || merged.Height() > 1))
            m_merges.push_back(merged);
}

bool CTable::SetPositions(const std::vector<int>& posX, const std::vector<int>& posY)
{
    if (posX.size() != m_posX.size() || posY.size() != m_posY.size())
        return false;
    m_posX = posX;
    m_posY = posY;
    return true;
}

void CTable::Clear(const CRange& range, bool everything)
{
    const CRange r = range & GetRange();
    const CCell blank;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (CCell* cell = GetCell(x, y)) {
                cell->Clear();
                if (everything)
                    cell->Paste(blank, CCell::kPasteFormat | CCell::kPasteBorders);
            }
}

bool CTable::Fill(const CRange& range, bool down)
{
    const CRange r = range & GetRange();
    if (r.IsEmpty())
        return false;
    const CRange first = GetMergedRange(r.x0, r.y0);
    const int start = down ? std::min(first.y1, r.y1) : std::min(first.x1, r.x1);
    const int end = down ? r.y1 : r.x1;
    for (int i = start; i < end; ++i)
        for (int j = down ? r.x0 : r.y0; j < (down ? r.x1 : r.y1); ++j) {
            CCell* source = down ? GetCell(j, r.y0) : GetCell(r.x0, j);
            CCell* target = down ? GetCell(j, i) : GetCell(i, j);
            if (source && target && source != target)
                target->Paste(*source, CCell::kPasteText | CCell::kPasteFormat | CCell::kPasteBorders);
        }
    return start < end;
}

void CTable::SetBorder(const CRange& range, unsigned mask, const CCellBorder& border)
{
    const CRange r = range & GetRange();
    if (r.IsEmpty())
        return;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            CCell* cell = GetCell(x, y);
            if (!cell)
                continue;
            const bool left = x == r.x0 ? (mask & kBorderLeft) : (mask & kBorderInsideV);
            const bool top = y == r.y0 ? (mask & kBorderTop) : (mask & kBorderInsideH);
            if (left)
                cell->SetBorder(CCell::kLeft, border);
            if (top)
                cell->SetBorder(CCell::kTop, border);
            if (x == r.x1 - 1 && (mask & kBorderRight))
                cell->SetBorder(CCell::kRight, border);
            if (y == r.y1 - 1 && (mask & kBorderBottom))
                cell->SetBorder(CCell::kBottom, border);
        }
}

void CTable::SetFill(const CRange& range, const OrvelGDI::CFill* fill, const OrvelGDI::CFill* transparency)
{
    const CRange r = range & GetRange();
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (CCell* cell = GetCell(x, y)) {
                cell->SetBrushFill(fill);
                cell->SetBrushTransparency(transparency);
            }
}

void CTable::Recompose()
{
    Recompose(GetRange());
}

void CTable::Recompose(const CRange& range)
{
    const CRange r = range & GetRange();
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            CCell* cell = GetCell(x, y);
            if (!cell || cell->IsBrokenInto())
                continue;
            cell->UpdateCellRect();
            cell->Compose();
            // Composing may have grown the table and moved this cell's row.
            if (cell->GetTable() == this)
                cell->UpdateCellRect();
        }
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x)
            if (CCell* cell = GetCell(x, y); cell && !cell->IsBrokenInto() && !cell->IsComposed())
                cell->Compose();
}

void CTable::Uncompose()
{
    for (auto& row : m_cells)
        for (auto& cell : row)
            if (cell)
                cell->Uncompose();
}

bool CTable::IsComposed() const
{
    for (CCell* cell : GetCells())
        if (!cell->IsBrokenInto() && !cell->IsComposed())
            return false;
    return true;
}

int CTable::AllowForGrowthY(int y0, int y1)
{
    y0 = std::max(y0, 0);
    y1 = std::min(y1, m_limY);
    std::vector<int> need(static_cast<size_t>(std::max(m_limY, 0)), 0);
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < m_limX; ++x) {
            CCell* cell = GetCell(x, y);
            if (!cell || cell->IsBrokenInto() || cell->IsNoGrow() || !cell->IsGrowVertical())
                continue;
            const CRange merged = GetMergedRange(x, y);
            if (merged.y1 - 1 >= y1)
                continue;
            const int span = GetPosY(merged.y1) - GetPosY(merged.y0);
            const int extra = cell->GetMinHeight() - span;
            int& last = need[static_cast<size_t>(merged.y1 - 1)];
            last = std::max(last, extra);
        }
    int grown = 0;
    for (int y = y0; y < y1; ++y)
        if (const int extra = need[static_cast<size_t>(y)]; extra > 0) {
            SetRowHeight(y, GetRowHeight(y) + extra);
            grown += extra;
        }
    return grown;
}

int CTable::AllowForGrowthX(int, int)
{
    return 0;
}

void CTable::SetTableFormat(const TableFormat* format, bool apply)
{
    m_format = format ? format->Clone() : nullptr;
    if (apply)
        ReapplyTableFormat();
}

void CTable::ReapplyTableFormat()
{
    if (m_format)
        m_format->ApplyTo(*this);
}

void CTable::OnChangeStory(const Story::CColumn* column)
{
    if (CCell* cell = GetCellOfColumn(column))
        m_changed.insert(cell);
}

void CTable::NotifyCommandEnd()
{
    RefreshChangedCells();
}

void CTable::RefreshChangedCells()
{
    const std::set<CCell*> changed = std::move(m_changed);
    m_changed.clear();
    for (CCell* cell : changed)
        if (cell->GetTable() == this && !cell->IsBrokenInto()) {
            cell->UpdateCellRect();
            cell->Compose();
        }
}

bool CTable::IsEqual(const CTable& other, unsigned) const
{
    if (m_limX != other.m_limX || m_limY != other.m_limY || m_posX != other.m_posX || m_posY != other.m_posY ||
        m_binding != other.m_binding || m_name != other.m_name)
        return false;
    auto sorted = [](std::vector<CRange> v) {
        std::sort(v.begin(), v.end(), [](const CRange& a, const CRange& b) {
            return std::tie(a.y0, a.x0, a.y1, a.x1) < std::tie(b.y0, b.x0, b.y1, b.x1);
        });
        return v;
    };
    if (sorted(m_merges) != sorted(other.m_merges))
        return false;
    for (int y = 0; y <= m_limY; ++y)
        for (int x = 0; x <= m_limX; ++x) {
            const CCell* a = GetCell(x, y);
            const CCell* b = other.GetCell(x, y);
            if (!a || !b ? (a != b) : !a->IsEqual(*b))
                return false;
        }
    return true;
}

Kernel::CPtr<CCell> CTable::ExchangeCell(int x, int y, Kernel::CPtr<CCell> cell)
{
    if (x < 0 || y < 0 || x > m_limX || y > m_limY)
        return cell;
    Kernel::CPtr<CCell>& slot = m_cells[static_cast<size_t>(y)][static_cast<size_t>(x)];
    Kernel::CPtr<CCell> old = slot;
    if (old)
        LetCellGo(*old);
    slot = cell;
    if (cell) {
        cell->SetTable(this);
        cell->SetCoord(x, y);
        cell->AttachRoot(m_root);
        if (m_frame)
            m_frame->OnCellJoined(*cell);
    }
    return old;
}

void CTable::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    (void)schema;
    if (ar.IsStoring()) {
        ar << m_limX << m_limY;
        for (int v : m_posX)
            ar << v;
        for (int v : m_posY)
            ar << v;
        ar << m_unit.GetUnitsPerInch();
        ar << static_cast<uint8_t>(m_binding);
        std::wstring name = m_name;
        OCFF::Serialize(ar, name);
        ar.WriteCount(m_merges.size());
        for (const CRange& r : m_merges)
            ar << r.x0 << r.y0 << r.x1 << r.y1;
        for (const auto& row : m_cells)
            for (const auto& cell : row)
                ar.WriteObject(cell.get());
        ar.WriteObject(m_format.get());
        return;
    }
    int limX = 0;
    int limY = 0;
    ar >> limX >> limY;
    if (limX < 0 || limY < 0 || limX > kMaxLim || limY > kMaxLim)
        ar.ThrowArchive(CArchiveException::genericException);
    std::vector<int> posX(static_cast<size_t>(limX) + 1);
    std::vector<int> posY(static_cast<size_t>(limY) + 1);
    for (int& v : posX)
        ar >> v;
    for (int& v : posY)
        ar >> v;
    if (!std::is_sorted(posX.begin(), posX.end()) || !std::is_sorted(posY.begin(), posY.end()))
        ar.ThrowArchive(CArchiveException::genericException);
    double perInch = 0;
    ar >> perInch;
    uint8_t binding = 0;
    ar >> binding;
    std::wstring name;
    OCFF::Serialize(ar, name);
    const uint64_t mergeCount = ar.ReadCount(16);
    std::vector<CRange> merges;
    const CRange all(0, 0, limX, limY);
    for (uint64_t i = 0; i < mergeCount; ++i) {
        CRange r;
        ar >> r.x0 >> r.y0 >> r.x1 >> r.y1;
        if (!all.Contains(r) || std::any_of(merges.begin(), merges.end(), [&](const CRange& m) { return m.Intersects(r); }))
            ar.ThrowArchive(CArchiveException::genericException);
        merges.push_back(r);
    }
    std::vector<std::vector<Kernel::CPtr<CCell>>> cells(static_cast<size_t>(limY) + 1);
    for (auto& row : cells)
        for (int x = 0; x <= limX; ++x) {
            // A table never given rows or columns has no cells yet.
            Kernel::CPtr<CCell> cell(static_cast<CCell*>(ar.ReadNewObject(CCell::GetThisClass())));
            if (!cell && limX > 0 && limY > 0)
                ar.ThrowArchive(CArchiveException::genericException);
            row.push_back(cell);
        }
    Kernel::CPtr<TableFormat> format(static_cast<TableFormat*>(ar.ReadNewObject(TableFormat::GetThisClass())));
    ReleaseCells();
    m_limX = limX;
    m_limY = limY;
    m_posX = std::move(posX);
    m_posY = std::move(posY);
    m_unit = CUnit(perInch);
    SetBinding(binding);
    m_name = std::move(name);
    m_merges = std::move(merges);
    m_cells = std::move(cells);
    m_format = format;
    RenumberCells();
    for (auto& row : m_cells)
        for (auto& cell : row)
            if (cell)
                cell->AttachRoot(m_root);
    TellFrameOfCells();
}

} // namespace Table
