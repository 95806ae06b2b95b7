#include "text/gui/ThesaurusDlg.h"

#include "text/gui/TextDlgLayout.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

ThesaurusDlg::ThesaurusDlg(wxWindow* parent, const TextCmdDialogs::ThesaurusChoice& choice)
    : wxDialog(parent, wxID_ANY, "Thesaurus"), m_choice(choice), m_thesaurus(choice.language)
{
    auto* grid = new wxFlexGridSizer(2, 4, 8);
    grid->AddGrowableCol(1);
    m_word = AddLabelledText(this, grid, "&Looked up:", choice.word);
    m_word->SetEditable(false);
    m_replacement = AddLabelledText(this, grid, "&Replace with:", {});
    auto* lists = new wxBoxSizer(wxHORIZONTAL);
    m_meanings = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 180));
    m_synonyms = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 180));
    lists->Add(m_meanings, 1, wxEXPAND | wxRIGHT, 8);
    lists->Add(m_synonyms, 1, wxEXPAND);
    m_meanings->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { ShowMeaning(event.GetSelection()); });
    m_synonyms->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& event) { m_replacement->ChangeValue(event.GetString()); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* lookUp = new wxButton(this, wxID_ANY, "Look &Up");
    lookUp->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { LookUp(TrimmedValue(m_replacement)); });
    buttons->Add(lookUp, 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_OK, "Replace"), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 0, wxEXPAND | wxALL, 8);
    top->Add(lists, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
    SetSizerAndFit(top);
    LookUp(choice.word);
}

void ThesaurusDlg::LookUp(const std::wstring& word)
{
    if (word.empty())
        return;
    m_word->ChangeValue(wxString(word));
    m_categories = m_thesaurus.GetCategories(word);
    m_meanings->Clear();
    for (const ThesaurusCategory& category : m_categories)
        m_meanings->Append(wxString(Thesaurus::GetDisplayText(category)));
    if (m_categories.empty()) {
        m_synonyms->Clear();
        m_meanings->Append("(no meanings found)");
        m_meanings->Enable(false);
        return;
    }
    m_meanings->Enable(true);
    m_meanings->SetSelection(0);
    ShowMeaning(0);
}

void ThesaurusDlg::ShowMeaning(int index)
{
    m_synonyms->Clear();
    if (index < 0 || size_t(index) >= m_categories.size())
        return;
    for (const std::wstring& synonym : m_thesaurus.GetSynonyms(m_categories[size_t(index)]))
        m_synonyms->Append(wxString(synonym));
    if (!m_synonyms->IsEmpty()) {
        m_synonyms->SetSelection(0);
        m_replacement->ChangeValue(m_synonyms->GetString(0));
    }
}

TextCmdDialogs::ThesaurusChoice ThesaurusDlg::GetChoice() const
{
    TextCmdDialogs::ThesaurusChoice choice = m_choice;
    choice.replacement = TrimmedValue(m_replacement);
    return choice;
}

bool ThesaurusDlg::Ask(wxWindow* parent, TextCmdDialogs::ThesaurusChoice& choice)
{
    ThesaurusDlg dialog(parent, choice);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.GetChoice();
    return true;
}
