#include "app/sitemanager/gui/MasterOrderList.h"

#include <utility>

MasterOrderList::MasterOrderList(wxWindow* parent) : wxCheckListBox(parent, wxID_ANY, wxDefaultPosition, wxSize(240, 180))
{
    Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent& event) {
        const int item = event.GetInt();
        // The page's own contents always show.
        if (item >= 0 && size_t(item) < m_rows.size() && m_rows[size_t(item)].id == MasterPageManager::kContents)
            Check(static_cast<unsigned>(item), true);
        event.Skip();
    });
}

void MasterOrderList::SetRows(std::vector<MasterPageManager::LayerRow> rows)
{
    m_rows = std::move(rows);
    Clear();
    for (const MasterPageManager::LayerRow& row : m_rows)
        Check(static_cast<unsigned>(Append(row.name)), row.checked);
}

std::vector<MasterPageManager::LayerRow> MasterOrderList::GetRows() const
{
    std::vector<MasterPageManager::LayerRow> rows = m_rows;
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].checked = IsChecked(static_cast<unsigned>(i));
    return rows;
}

bool MasterOrderList::CanMove(int by) const
{
    const int from = GetSelection();
    return from >= 0 && from + by >= 0 && from + by < static_cast<int>(GetCount());
}

bool MasterOrderList::MoveSelected(int by)
{
    if (!CanMove(by))
        return false;
    const int from = GetSelection();
    std::vector<MasterPageManager::LayerRow> rows = GetRows();
    std::swap(rows[size_t(from)], rows[size_t(from + by)]);
    SetRows(std::move(rows));
    SetSelection(from + by);
    return true;
}
