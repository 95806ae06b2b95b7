#pragma once
// The Margins page of "Cell Properties": the inner margins of the selected
// cells in the document's unit. A margin the cells do not share starts
// empty, and stays each cell's own unless the user types one.
#include "platform/geometry/CRect.h"
#include "platform/table/CRange.h"

#include <wx/panel.h>

class KendrelDoc;
class wxTextCtrl;
namespace Table {
class CTable;
}

class TableCellMargins : public wxPanel {
public:
    enum Ids { kLeft = 11420, kRight = 11421, kTop = 11422, kBottom = 11419 };

    TableCellMargins(wxWindow* parent, const KendrelDoc& document);

    // The cells the page starts from; without them every margin shows one
    // point.
    void SetCells(const Table::CTable* table, const Table::CRange& range);
    // One set of margins shown (a cell format's).
    void SetMargins(const CRect& margins);
    // Reads the edits; false, with a message, for text that is no length or
    // a negative one.
    bool TakeValues();
    // After OK: the four margins, and the engine's side mask of the ones
    // set (left 64, right 128, top 1, bottom 8).
    const CRect& GetMargins() const { return m_margins; }
    unsigned GetSetMask() const { return m_setMask; }

    wxTextCtrl* GetEdit(int id) const;

private:
    void ShowMargins(const CRect& margins, unsigned shared);

    int m_unit;
    CRect m_margins;
    unsigned m_setMask = 0;
    wxTextCtrl* m_edits[4];
    wxString m_shown[4];
};
