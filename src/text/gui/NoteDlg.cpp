#include "text/gui/NoteDlg.h"

#include "platform/story/CNumberFormatter.h"
#include "text/TextStoryFactory.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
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

    // Number styles in the engine's order.
    const wxString styles[] = {"1, 2, 3", "I, II, III", "i, ii, iii", "A, B, C", "a, b, c"};
    static_assert(std::size(styles) == Story::NumberFormat::kTypeCount);
    auto* settings = new wxStaticBoxSizer(wxVERTICAL, this, "Settings");
    auto* grid = new wxFlexGridSizer(3, 4, 8);
    for (int type : {0, 1}) {
        const Story::CNoteAtts* atts = choice.settings[type].get();
        m_numbering[type] = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, int(std::size(styles)), styles);
        m_numbering[type]->SetSelection(atts ? atts->GetNumberStyle() : 0);
        m_separator[type] = new wxCheckBox(this, wxID_ANY, "Separator &line");
        m_separator[type]->SetValue(atts && atts->GetInitialLine());
        grid->Add(new wxStaticText(this, wxID_ANY, type == 0 ? "Footnotes:" : "Endnotes:"), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(m_numbering[type]);
        grid->Add(m_separator[type], 0, wxALIGN_CENTER_VERTICAL);
    }
    settings->Add(grid, 0, wxALL, 4);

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
    top->Add(settings, 0, wxEXPAND | wxALL, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
}

TextCmdDialogs::NoteChoice NoteDlg::GetChoice(int result) const
{
    TextCmdDialogs::NoteChoice choice = m_choice;
    choice.type = m_endnote->GetValue() ? 1 : 0;
    choice.mark = m_custom->GetValue() ? m_mark->GetValue().ToStdWstring() : std::wstring();
    choice.result = result;
    // A kind's settings change only where the controls differ from them.
    for (int type : {0, 1}) {
        const Story::CNoteAtts* offered = m_choice.settings[type].get();
        const int style = m_numbering[type]->GetSelection();
        const bool separator = m_separator[type]->GetValue();
        if (offered && style == offered->GetNumberStyle() && separator == (offered->GetInitialLine() != nullptr))
            continue;
        Kernel::CPtr<Story::CNoteAtts> changed(offered ? new Story::CNoteAtts(*offered) : new Story::CNoteAtts(type));
        changed->SetNumberStyle(style);
        if (!separator)
            changed->SetInitialLine(nullptr);
        else if (!changed->GetInitialLine())
            changed->SetInitialLine(GetTextStoryFactory()->NewNoteAtts(type)->GetInitialLine());
        choice.settings[type] = changed;
    }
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
