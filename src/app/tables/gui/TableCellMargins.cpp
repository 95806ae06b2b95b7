#include "app/tables/gui/TableCellMargins.h"

#include "app/tables/CellRangeMargins.h"
#include "app/tables/TableUnitText.h"
#include "app/tables/gui/InvalidInput.h"
#include "document/core/KendrelDoc.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

struct MarginEdit {
    int id;
    const char* label;
    unsigned mask;
    int CRect::*side;
};

const MarginEdit kMarginEdits[4] = {
    {TableCellMargins::kLeft, "&Left:", CellRangeMargins::kLeft, &CRect::left},
    {TableCellMargins::kRight, "&Right:", CellRangeMargins::kRight, &CRect::right},
    {TableCellMargins::kTop, "&Top:", CellRangeMargins::kTop, &CRect::top},
    {TableCellMargins::kBottom, "&Bottom:", CellRangeMargins::kBottom, &CRect::bottom},
};

} // namespace

TableCellMargins::TableCellMargins(wxWindow* parent, const KendrelDoc& document)
    : wxPanel(parent, wxID_ANY), m_unit(document.GetUnits())
{
    auto* grid = new wxFlexGridSizer(2, 6, 8);
    for (int i = 0; i < 4; ++i) {
        m_edits[i] = new wxTextCtrl(this, kMarginEdits[i].id);
        grid->Add(new wxStaticText(this, wxID_ANY, kMarginEdits[i].label), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_edits[i]);
    }
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(grid, 0, wxALL, 8);
    SetSizerAndFit(all);
    SetCells(nullptr, {});
}

wxTextCtrl* TableCellMargins::GetEdit(int id) const
{
    for (int i = 0; i < 4; ++i)
        if (kMarginEdits[i].id == id)
            return m_edits[i];
    return nullptr;
}

void TableCellMargins::SetCells(const Table::CTable* table, const Table::CRange& range)
{
    const CellRangeMargins read = table ? CellRangeMargins::Read(*table, range) : CellRangeMargins();
    ShowMargins(read.margins, read.shared);
}

void TableCellMargins::SetMargins(const CRect& margins)
{
    ShowMargins(margins, CellRangeMargins::kAll);
}

void TableCellMargins::ShowMargins(const CRect& margins, unsigned shared)
{
    m_margins = margins;
    for (int i = 0; i < 4; ++i) {
        const MarginEdit& edit = kMarginEdits[i];
        m_shown[i] = (shared & edit.mask) ? wxString(TableUnitText::Format(m_margins.*edit.side, m_unit)) : wxString();
        m_edits[i]->ChangeValue(m_shown[i]);
    }
}

bool TableCellMargins::TakeValues()
{
    unsigned mask = 0;
    CRect margins = m_margins;
    for (int i = 0; i < 4; ++i) {
        const wxString text = m_edits[i]->GetValue().Strip(wxString::both);
        if (text.empty())
            continue;
        mask |= kMarginEdits[i].mask;
        // An edit left as shown keeps the exact value, not its rounded text.
        if (m_edits[i]->GetValue() == m_shown[i])
            continue;
        const std::optional<int> value = TableUnitText::Parse(text.ToStdWstring(), m_unit);
        if (!value || *value < 0) {
            InvalidInput::Tell(m_edits[i], "Please enter a margin of 0 or more.");
            return false;
        }
        margins.*kMarginEdits[i].side = *value;
    }
    m_margins = margins;
    m_setMask = mask;
    return true;
}
