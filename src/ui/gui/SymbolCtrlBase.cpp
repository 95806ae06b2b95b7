#include "ui/gui/SymbolCtrlBase.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include <algorithm>

SymbolCtrlBase::SymbolCtrlBase(wxWindow* parent)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxWANTS_CHARS | wxBORDER_SUNKEN)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SymbolCtrlBase::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &SymbolCtrlBase::OnClick, this);
    Bind(wxEVT_LEFT_DCLICK, &SymbolCtrlBase::OnDoubleClick, this);
    Bind(wxEVT_KEY_DOWN, &SymbolCtrlBase::OnKey, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        LayOutCells();
        e.Skip();
    });
}

void SymbolCtrlBase::SetCellSize(int size)
{
    m_cell = size;
    LayOutCells();
}

int SymbolCtrlBase::Columns() const { return std::max(1, GetClientSize().x / m_cell); }

void SymbolCtrlBase::LayOutCells()
{
    const int rows = (Count() + Columns() - 1) / Columns();
    SetScrollRate(0, m_cell);
    SetVirtualSize(Columns() * m_cell, rows * m_cell);
    // The row of the selection moves with the number of columns.
    EnsureSelectionVisible();
    Refresh();
}

void SymbolCtrlBase::EnsureSelectionVisible()
{
    if (m_selection < 0)
        return;
    int firstRow = 0, x = 0;
    GetViewStart(&x, &firstRow);
    const int row = m_selection / Columns(), visible = std::max(1, GetClientSize().y / m_cell);
    if (row < firstRow || row >= firstRow + visible)
        Scroll(0, row);
}

void SymbolCtrlBase::SetSelection(int index)
{
    m_selection = index >= 0 && index < Count() ? index : -1;
    EnsureSelectionVisible();
    if (m_selection >= 0 && onSelect)
        onSelect(SymbolAt(m_selection));
    Refresh();
}

bool SymbolCtrlBase::GetSelectedSymbol(InsertSymbol& symbol) const
{
    if (m_selection < 0)
        return false;
    symbol = SymbolAt(m_selection);
    return true;
}

int SymbolCtrlBase::HitTest(const wxPoint& point) const
{
    const wxPoint p = CalcUnscrolledPosition(point);
    if (p.x < 0 || p.y < 0 || p.x >= Columns() * m_cell)
        return -1;
    const int index = p.y / m_cell * Columns() + p.x / m_cell;
    return index < Count() ? index : -1;
}

void SymbolCtrlBase::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const int columns = Columns();
    int x = 0, firstRow = 0;
    GetViewStart(&x, &firstRow);
    const int visibleRows = GetClientSize().y / m_cell + 2;
    wxFont font(wxFontInfo(std::max(6, m_cell * 2 / 3)).Family(wxFONTFAMILY_DEFAULT));
    std::wstring face;
    dc.SetPen(wxPen(wxColour(200, 200, 200)));
    for (int index = firstRow * columns; index < std::min(Count(), (firstRow + visibleRows) * columns); ++index) {
        const InsertSymbol symbol = SymbolAt(index);
        if (symbol.face != face) {
            face = symbol.face;
            font.SetFaceName(face);
            dc.SetFont(font);
        }
        const wxRect cell(index % columns * m_cell, index / columns * m_cell, m_cell, m_cell);
        const bool selected = index == m_selection;
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHT : wxSYS_COLOUR_WINDOW)));
        dc.DrawRectangle(cell);
        dc.SetTextForeground(
            wxSystemSettings::GetColour(selected ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
        if (symbol.code != 0)
            dc.DrawLabel(wxString(wchar_t(symbol.code)), cell, wxALIGN_CENTER);
    }
}

void SymbolCtrlBase::OnClick(wxMouseEvent& event)
{
    SetFocus();
    const int index = HitTest(event.GetPosition());
    if (index >= 0)
        SetSelection(index);
}

void SymbolCtrlBase::OnDoubleClick(wxMouseEvent& event)
{
    if (HitTest(event.GetPosition()) >= 0)
        NotifyInsert();
}

void SymbolCtrlBase::NotifyInsert()
{
    InsertSymbol symbol;
    if (GetSelectedSymbol(symbol) && onInsert)
        onInsert(symbol);
}

void SymbolCtrlBase::OnKey(wxKeyEvent& event)
{
    const int columns = Columns();
    int index = m_selection < 0 ? 0 : m_selection;
    switch (event.GetKeyCode()) {
    case WXK_LEFT: --index; break;
    case WXK_RIGHT: ++index; break;
    case WXK_UP: index -= columns; break;
    case WXK_DOWN: index += columns; break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER: NotifyInsert(); return;
    default: event.Skip(); return;
    }
    if (index >= 0 && index < Count())
        SetSelection(index);
}
