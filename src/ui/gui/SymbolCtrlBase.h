#pragma once
// A grid of symbol cells drawn in their font: a click selects a cell, a
// double click or Enter inserts it, the arrows move the selection. The
// symbol grid and the recent-symbol strip are both made of it.
#include "ui/symbols/InsertSymbol.h"

#include <wx/scrolwin.h>

#include <functional>

class SymbolCtrlBase : public wxScrolledCanvas {
public:
    explicit SymbolCtrlBase(wxWindow* parent);

    virtual int Count() const = 0;
    virtual InsertSymbol SymbolAt(int index) const = 0;

    void SetCellSize(int size);
    int GetCellSize() const { return m_cell; }
    // -1 none; the selected cell is scrolled into view.
    void SetSelection(int index);
    int GetSelection() const { return m_selection; }
    bool GetSelectedSymbol(InsertSymbol& symbol) const;
    // The cell under a point of the window, -1 none.
    int HitTest(const wxPoint& point) const;
    int Columns() const;
    // Sizes the scrolling to the cells; after the count changes.
    void LayOutCells();

    std::function<void(const InsertSymbol&)> onSelect;
    std::function<void(const InsertSymbol&)> onInsert;

private:
    void OnPaint(wxPaintEvent& event);
    void OnClick(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);
    void NotifyInsert();
    void EnsureSelectionVisible();

    int m_cell = 32;
    int m_selection = -1;
};
