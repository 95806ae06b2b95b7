#include "tools/table/TableEditControl.h"

#include "objects/tables/TableObject.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CRenderSessions.h"

#include <cmath>

namespace {

// Colours in the colour library's blue-green-red order.
constexpr OrvelGDI::COLORREF kHeaderNormal = 0xEFEFEF;
constexpr OrvelGDI::COLORREF kHeaderSelected = 0xC8C8C8;
constexpr OrvelGDI::COLORREF kHeaderHover = 0xF2D3BF;
constexpr OrvelGDI::COLORREF kHeaderShadow = 0xA0A0A0;
constexpr uint8_t kHeaderAlpha = 128;

} // namespace

TableEditControl::TableEditControl(TableObject* table) : m_tableObject(table) {}

TableEditControl::~TableEditControl() = default;

void TableEditControl::SetViewMetrics(double unitsPerPixel, const CRect& visible)
{
    if (unitsPerPixel > 0 && std::isfinite(unitsPerPixel))
        m_unitsPerPixel = unitsPerPixel;
    m_visible = visible;
}

int TableEditControl::Px(int pixels) const
{
    return static_cast<int>(std::lround(pixels * m_unitsPerPixel));
}

Table::CTable* TableEditControl::GetTable() const
{
    return m_tableObject ? m_tableObject->GetTable() : nullptr;
}

CRect TableEditControl::TableRect() const
{
    const Table::CTable* table = GetTable();
    return table ? table->GetBBox() : CRect();
}

bool TableEditControl::HitTestCorner(const CPoint& point) const
{
    return GetTable() && GetCornerRect().PtInRect(point);
}

void TableEditControl::SetHover(int state, int index)
{
    if (state != m_hoverState || index != m_hoverIndex)
        m_dirty = true;
    m_hoverState = state;
    m_hoverIndex = index;
}

bool TableEditControl::NeedsRedraw() const
{
    return GetBarRect() != m_lastBar || m_dirty;
}

std::wstring TableEditControl::ColumnTag(int index)
{
    std::wstring tag;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        tag.insert(tag.begin(), static_cast<wchar_t>(L'A' + (n - 1) % 26));
    return tag;
}

std::wstring TableEditControl::RowTag(int index)
{
    return std::to_wstring(index + 1);
}

void TableEditControl::Draw(OrvelGDI::CRenderContext& rc, bool invalidateOnly, const Table::CRange& selected,
                            bool full)
{
    m_lastBar = GetBarRect();
    const Table::CTable* table = GetTable();
    if (invalidateOnly || !table)
        return;
    m_dirty = false;
    const bool hoverItem = m_hoverState == kHoverItem || m_hoverState == kHoverButton;
    const OrvelGDI::CGDIPen edge(OrvelGDI::CRGBColour(kHeaderShadow), std::max(1, Px(1)) / 3.0);
    OrvelGDI::CPenSession pen(rc, edge);
    for (int i = 0; i < ItemCount(); ++i) {
        const bool isSelected = IsRow() ? selected.x0 == 0 && selected.x1 == table->GetLimX() && i >= selected.y0 &&
                                              i < selected.y1
                                        : selected.y0 == 0 && selected.y1 == table->GetLimY() && i >= selected.x0 &&
                                              i < selected.x1;
        const bool hovered = hoverItem && i == m_hoverIndex;
        const OrvelGDI::COLORREF colour = isSelected ? kHeaderSelected : hovered ? kHeaderHover : kHeaderNormal;
        const CRect item = GetItemRect(i);
        {
            OrvelGDI::CBrushSession brush(rc, OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(colour), kHeaderAlpha));
            rc.Rectangle(item.left, item.top, item.right, item.bottom);
            if (hovered && full) {
                const CRect button = GetButtonRect(i);
                rc.Rectangle(button.left, button.top, button.right, button.bottom);
            }
        }
        const std::wstring label = GetLabel(i);
        if (full && !label.empty())
            rc.DrawStringCentred(OrvelGDI::CGDIFont(L"Sans", Px(9)),
                                 O2DDblRect(item.left, item.top, item.right, item.bottom), label);
    }
    if (full) {
        const CRect corner = GetCornerRect();
        OrvelGDI::CBrushSession brush(
            rc, OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(m_hoverState == kHoverCorner ? kHeaderHover : kHeaderNormal),
                                    kHeaderAlpha));
        rc.Rectangle(corner.left, corner.top, corner.right, corner.bottom);
    }
}
