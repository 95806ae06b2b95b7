#pragma once
// "Master Pages": which masters a page shows and in what order, front to
// back, for the Site Manager's page tab.
#include <wx/dialog.h>

#include <cstdint>
#include <vector>

class KendrelDoc;
class MasterOrderList;

class MasterOrderDlg : public wxDialog {
public:
    MasterOrderDlg(wxWindow* parent, KendrelDoc& document, const std::vector<int32_t>& order);

    // The ticked rows in order, the contents among them.
    std::vector<int32_t> GetOrder() const;
    MasterOrderList* GetList() const { return m_list; }

    // Runs it; true with `order` set on OK.
    static bool Choose(wxWindow* parent, KendrelDoc& document, std::vector<int32_t>& order);

private:
    MasterOrderList* m_list = nullptr;
};
