#include "app/sitemanager/gui/MasterOrderDlg.h"

#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/gui/MasterOrderList.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

MasterOrderDlg::MasterOrderDlg(wxWindow* parent, KendrelDoc& document, const std::vector<int32_t>& order)
    : wxDialog(parent, wxID_ANY, "Master Pages")
{
    m_list = new MasterOrderList(this);
    m_list->SetRows(MasterPageManager(document).RowsFor(order));
    auto* up = new wxButton(this, wxID_ANY, "&Up");
    auto* down = new wxButton(this, wxID_ANY, "Do&wn");
    up->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_list->MoveSelected(-1); });
    down->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_list->MoveSelected(1); });
    up->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_list->CanMove(-1)); });
    down->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(m_list->CanMove(1)); });

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(up, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(down, 0, wxEXPAND);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_list, 1, wxEXPAND | wxRIGHT, 8);
    row->Add(buttons, 0);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(new wxStaticText(this, wxID_ANY, "Items at the top of the list appear in front of those below."), 0,
             wxLEFT | wxRIGHT | wxTOP, 12);
    all->Add(row, 1, wxEXPAND | wxALL, 12);
    all->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALL | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
}

std::vector<int32_t> MasterOrderDlg::GetOrder() const
{
    return MasterPageManager::OrderOf(m_list->GetRows());
}

bool MasterOrderDlg::Choose(wxWindow* parent, KendrelDoc& document, std::vector<int32_t>& order)
{
    MasterOrderDlg dialog(parent, document, order);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    order = dialog.GetOrder();
    return true;
}
