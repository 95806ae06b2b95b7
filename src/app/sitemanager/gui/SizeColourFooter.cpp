#include "app/sitemanager/gui/SizeColourFooter.h"

#include "cmdtargets/ICommandPrompt.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

void SizeColourFooter::Add(wxWindow* tab, wxBoxSizer* footer,
                           std::function<bool(bool width, const wxString& text)> size,
                           std::function<void(uint32_t colour)> colour)
{
    for (bool width : {true, false}) {
        auto* edit =
            new wxTextCtrl(tab, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(70, -1), wxTE_PROCESS_ENTER);
        edit->SetHint(width ? L"Width" : L"Height");
        edit->Bind(wxEVT_TEXT_ENTER, [size, width, edit](wxCommandEvent&) { size(width, edit->GetValue()); });
        footer->Add(edit, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    }
    auto* button = new wxButton(tab, wxID_ANY, L"Selection colour...");
    button->Bind(wxEVT_BUTTON, [colour](wxCommandEvent&) {
        uint32_t chosen = 0xFFFFFF;
        if (CommandPrompt().ChooseColour(chosen))
            colour(chosen);
    });
    footer->Add(button, 0, wxALIGN_CENTER_VERTICAL);
}
