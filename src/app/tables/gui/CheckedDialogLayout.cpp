#include "app/tables/gui/CheckedDialogLayout.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

void LayOutCheckedDialog(wxDialog& dialog, wxSizer* body, std::function<bool()> takeValues)
{
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(body, 0, wxEXPAND | wxALL, 8);
    all->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    dialog.SetSizerAndFit(all);
    dialog.Bind(
        wxEVT_BUTTON,
        [&dialog, take = std::move(takeValues)](wxCommandEvent&) {
            if (take())
                dialog.EndModal(wxID_OK);
        },
        wxID_OK);
    dialog.CentreOnParent();
}
