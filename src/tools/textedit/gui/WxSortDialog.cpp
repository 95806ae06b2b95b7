#include "tools/textedit/gui/WxSortDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

bool ShowSortDialog(wxWindow* parent, TextCmdHelper::SortChoice& choice)
{
    wxDialog dialog(parent, wxID_ANY, "Sort");
    auto* box = new wxStaticBoxSizer(wxVERTICAL, &dialog, "Options");
    auto* order = new wxChoice(&dialog, wxID_ANY);
    for (const std::wstring& name : TextCmdHelper::SortOrders())
        order->Append(wxString(name));
    order->SetSelection(0);
    auto* ascending = new wxRadioButton(&dialog, wxID_ANY, "Ascending", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* descending = new wxRadioButton(&dialog, wxID_ANY, "Descending");
    ascending->SetValue(true);
    auto* caseSensitive = new wxCheckBox(&dialog, wxID_ANY, "Case Sensitive");
    auto* numbersAsText = new wxCheckBox(&dialog, wxID_ANY, "Treat numbers as text");
    box->Add(new wxStaticText(&dialog, wxID_ANY, "Order"), 0, wxALL, 4);
    box->Add(order, 0, wxEXPAND | wxALL, 4);
    box->Add(ascending, 0, wxALL, 4);
    box->Add(descending, 0, wxALL, 4);
    box->Add(caseSensitive, 0, wxALL, 4);
    box->Add(numbersAsText, 0, wxALL, 4);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(box, 1, wxEXPAND | wxALL, 8);
    top->Add(dialog.CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    dialog.SetSizerAndFit(top);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice.flags = (ascending->GetValue() ? 1 : 0) | (caseSensitive->GetValue() ? 0 : 2) | (numbersAsText->GetValue() ? 0 : 4);
    const int picked = order->GetSelection();
    choice.order = picked >= 0 ? TextCmdHelper::SortOrders()[size_t(picked)] : TextCmdHelper::SortOrders().front();
    return true;
}
