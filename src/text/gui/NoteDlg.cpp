#include "text/gui/NoteDlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

NoteDlg::NoteDlg(wxWindow* parent, const TextCmdDialogs::NoteChoice& choice)
    : wxDialog(parent, wxID_ANY, "Footnotes/Endnotes"), m_choice(choice)
{
    auto* kind = new wxStaticBoxSizer(wxVERTICAL, this, "Note");
    m_footnote = new wxRadioButton(this, wxID_ANY, "&Footnote", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_endnote = new wxRadioButton(this, wxID_ANY, "&Endnote");
    (choice.type == 1 ? m_endnote : m_footnote)->SetValue(true);
    kind->Add(m_footnote, 0, wxALL, 4);
    kind->Add(m_endnote, 0, wxALL, 4);

    auto* mark = new wxStaticBoxSizer(wxVERTICAL, this, "Mark");
    m_numbered = new wxRadioButton(this, wxID_ANY, "&Numbered", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_custom = new wxRadioButton(this, wxID_ANY, "&Custom mark:");
    m_mark = new wxTextCtrl(this, wxID_ANY, wxString(choice.mark));
    (choice.mark.empty() ? m_numbered : m_custom)->SetValue(true);
    mark->Add(m_numbered, 0, wxALL, 4);
    mark->Add(m_custom, 0, wxALL, 4);
    mark->Add(m_mark, 0, wxEXPAND | wxALL, 4);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    const bool hasNote = choice.selected != nullptr;
    auto* insert = new wxButton(this, wxID_OK, hasNote ? "&Apply" : "&Insert");
    auto* go = new wxButton(this, TextCmdDialogs::NoteChoice::kGoTo, "&Goto");
    go->Enable(hasNote || choice.onNote || choice.inFrame);
    auto* close = new wxButton(this, TextCmdDialogs::NoteChoice::kClose, "Close");
    buttons->Add(insert, 0, wxALL, 4);
    buttons->Add(go, 0, wxALL, 4);
    buttons->Add(close, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
    for (int id : {int(TextCmdDialogs::NoteChoice::kGoTo), int(TextCmdDialogs::NoteChoice::kClose)})
        Bind(
            wxEVT_BUTTON, [this, id](wxCommandEvent&) { EndModal(id); }, id);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(kind, 0, wxEXPAND | wxALL, 8);
    top->Add(mark, 0, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
}

TextCmdDialogs::NoteChoice NoteDlg::GetChoice(int result) const
{
    TextCmdDialogs::NoteChoice choice = m_choice;
    choice.type = m_endnote->GetValue() ? 1 : 0;
    choice.mark = m_custom->GetValue() ? m_mark->GetValue().ToStdWstring() : std::wstring();
    choice.result = result;
    return choice;
}

bool NoteDlg::Ask(wxWindow* parent, TextCmdDialogs::NoteChoice& choice)
{
    NoteDlg dialog(parent, choice);
    const int result = dialog.ShowModal();
    if (result == wxID_CANCEL)
        return false;
    choice = dialog.GetChoice(result == wxID_OK ? int(TextCmdDialogs::NoteChoice::kInsert) : result);
    return true;
}
