#pragma once
// The list of a page's masters front to back: a tick for each shown, the
// page's own contents always ticked, rows moved up and down.
#include "app/sitemanager/MasterPageManager.h"

#include <wx/checklst.h>

#include <vector>

class MasterOrderList : public wxCheckListBox {
public:
    explicit MasterOrderList(wxWindow* parent);

    void SetRows(std::vector<MasterPageManager::LayerRow> rows);
    // The rows with their ticks as left.
    std::vector<MasterPageManager::LayerRow> GetRows() const;
    // Moves the selected row by one up (-1) or down (1); false when it cannot.
    bool MoveSelected(int by);
    bool CanMove(int by) const;

private:
    std::vector<MasterPageManager::LayerRow> m_rows;
};
