#include "text/gui/MarkAllDlg.h"

#include "text/gui/TextDlgLayout.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

MarkAllDlg::MarkAllDlg(wxWindow* parent, const TextCmdDialogs::MarkAllChoice& choice)
    : wxDialog(parent, wxID_ANY, "Mark All Index Entries"), m_choice(choice)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY, wxString(L"Mark every place of \u201C" + choice.phrase + L"\u201D as:")),
        0, wxALL, 8);
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    m_entry = AddLabelledText(this, grid, "&Entry:", choice.entry.empty() ? choice.phrase : choice.entry);
    m_subEntry = AddLabelledText(this, grid, "&Sub-entry:", choice.subEntry);
    top->Add(grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(CreateButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(top);
}

TextCmdDialogs::MarkAllChoice MarkAllDlg::GetChoice() const
{
    TextCmdDialogs::MarkAllChoice choice = m_choice;
    choice.entry = TrimmedValue(m_entry);
    if (choice.entry.empty())
        choice.entry = choice.phrase;
    choice.subEntry = TrimmedValue(m_subEntry);
    return choice;
}

bool MarkAllDlg::Ask(wxWindow* parent, TextCmdDialogs::MarkAllChoice& choice)
{
    MarkAllDlg dialog(parent, choice);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.GetChoice();
    return true;
}
