#pragma once
// "Thesaurus": the meanings of a word in its language, the synonyms (or
// antonym) of the chosen meaning, and the word that replaces it. A synonym
// can be looked up in turn.
#include "text/Thesaurus.h"
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

#include <vector>

class wxListBox;
class wxTextCtrl;

class ThesaurusDlg : public wxDialog {
public:
    ThesaurusDlg(wxWindow* parent, const TextCmdDialogs::ThesaurusChoice& choice);

    // Fills the meanings of the word; false when the thesaurus has none.
    bool LookUp(const std::wstring& word);
    void SelectMeaning(int index);
    TextCmdDialogs::ThesaurusChoice GetChoice() const;

    wxTextCtrl* GetWordBox() const { return m_word; }
    wxListBox* GetMeanings() const { return m_meanings; }
    wxListBox* GetSynonyms() const { return m_synonyms; }
    wxTextCtrl* GetReplacement() const { return m_replacement; }

    bool TransferDataFromWindow() override;

private:
    TextCmdDialogs::ThesaurusChoice m_choice;
    Thesaurus m_thesaurus;
    std::vector<ThesaurusCategory> m_categories;
    wxTextCtrl* m_word = nullptr;
    wxListBox* m_meanings = nullptr;
    wxListBox* m_synonyms = nullptr;
    wxTextCtrl* m_replacement = nullptr;
};
