#include "ui/gui/ThesaurusDlg.h"

#include "ui/TrimSpaces.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

ThesaurusDlg::ThesaurusDlg(wxWindow* parent, const TextCmdDialogs::ThesaurusChoice& choice)
    : wxDialog(parent, wxID_ANY, "Thesaurus", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_choice(choice), m_thesaurus(choice.language)
{
    m_word = new wxTextCtrl(this, wxID_ANY, choice.word, wxDefaultPosition, wxDefaultSize, wxTE_PROCESS_ENTER);
    auto* lookUp = new wxButton(this, wxID_ANY, "&Look Up");
    m_meanings = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
    m_synonyms = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200));
    m_replacement = new wxTextCtrl(this, wxID_ANY, wxEmptyString);
    auto lookUpTyped = [this](wxCommandEvent&) { LookUp(TrimSpaces(m_word->GetValue().ToStdWstring())); };
    lookUp->Bind(wxEVT_BUTTON, lookUpTyped);
    m_word->Bind(wxEVT_TEXT_ENTER, lookUpTyped);
    m_meanings->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { SelectMeaning(e.GetSelection()); });
    m_synonyms->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) { m_replacement->ChangeValue(e.GetString()); });
    m_synonyms->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) {
        m_word->ChangeValue(e.GetString());
        LookUp(e.GetString().ToStdWstring());
    });

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(new wxStaticText(this, wxID_ANY, "Looked &up:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    top->Add(m_word, 1, wxEXPAND | wxRIGHT, 6);
    top->Add(lookUp);
    auto* lists = new wxFlexGridSizer(2, 6, 12);
    lists->AddGrowableCol(0);
    lists->AddGrowableCol(1);
    lists->AddGrowableRow(1);
    lists->Add(new wxStaticText(this, wxID_ANY, "&Meanings:"));
    lists->Add(new wxStaticText(this, wxID_ANY, "&Synonyms:"));
    lists->Add(m_meanings, 1, wxEXPAND);
    lists->Add(m_synonyms, 1, wxEXPAND);
    auto* replace = new wxBoxSizer(wxHORIZONTAL);
    replace->Add(new wxStaticText(this, wxID_ANY, "&Replace with:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    replace->Add(m_replacement, 1, wxEXPAND);
    auto* all = new wxBoxSizer(wxVERTICAL);
    all->Add(top, 0, wxALL | wxEXPAND, 12);
    all->Add(lists, 1, wxLEFT | wxRIGHT | wxEXPAND, 12);
    all->Add(replace, 0, wxALL | wxEXPAND, 12);
    wxStdDialogButtonSizer* buttons = CreateStdDialogButtonSizer(wxOK | wxCANCEL);
    if (wxWindow* ok = FindWindow(wxID_OK))
        ok->SetLabel("&Replace");
    all->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_RIGHT, 8);
    SetSizerAndFit(all);
    CentreOnParent();
    LookUp(choice.word);
}

bool ThesaurusDlg::LookUp(const std::wstring& word)
{
    m_categories.clear();
    for (const ThesaurusCategory& category : m_thesaurus.GetCategories(word)) {
        m_categories.push_back(category);
        ThesaurusCategory antonym;
        if (m_thesaurus.GetAntonym(antonym, category))
            m_categories.push_back(antonym);
    }
    m_meanings->Clear();
    for (const ThesaurusCategory& category : m_categories)
        m_meanings->Append(Thesaurus::GetDisplayText(category));
    SelectMeaning(m_categories.empty() ? -1 : 0);
    return !m_categories.empty();
}

void ThesaurusDlg::SelectMeaning(int index)
{
    m_synonyms->Clear();
    if (index < 0 || index >= static_cast<int>(m_categories.size())) {
        m_replacement->ChangeValue(wxEmptyString);
        return;
    }
    m_meanings->SetSelection(index);
    const ThesaurusCategory& category = m_categories[static_cast<size_t>(index)];
    // An antonym offers itself; a meaning its synonyms.
    const std::vector<std::wstring> words =
        category.partOfSpeech == ThesaurusCategory::kAntonym ? std::vector<std::wstring>{category.name}
                                                             : m_thesaurus.GetSynonyms(category);
    for (const std::wstring& word : words)
        m_synonyms->Append(word);
    m_replacement->ChangeValue(words.empty() ? category.name : words.front());
    if (!words.empty())
        m_synonyms->SetSelection(0);
}

TextCmdDialogs::ThesaurusChoice ThesaurusDlg::GetChoice() const
{
    TextCmdDialogs::ThesaurusChoice choice = m_choice;
    choice.replacement = TrimSpaces(m_replacement->GetValue().ToStdWstring());
    return choice;
}

bool ThesaurusDlg::TransferDataFromWindow() { return !GetChoice().replacement.empty(); }
