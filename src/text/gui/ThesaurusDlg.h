#pragma once
// The "Thesaurus" dialog: the meanings of the word looked up and, for the
// meaning chosen, its synonyms; a synonym (or any word typed) replaces the
// word. "Look Up" looks the replacement up in its turn.
#include "text/Thesaurus.h"
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

#include <vector>

class wxListBox;
class wxTextCtrl;

class ThesaurusDlg : public wxDialog {
public:
    // The thesaurus of the choice's language.
    ThesaurusDlg(wxWindow* parent, const TextCmdDialogs::ThesaurusChoice& choice);

    // Shows the meanings of a word (the word stays looked up even without any).
    void LookUp(const std::wstring& word);
    TextCmdDialogs::ThesaurusChoice GetChoice() const;

    wxListBox* GetMeaningsCtrl() const { return m_meanings; }
    wxListBox* GetSynonymsCtrl() const { return m_synonyms; }
    wxTextCtrl* GetReplacementCtrl() const { return m_replacement; }

    static bool Ask(wxWindow* parent, TextCmdDialogs::ThesaurusChoice& choice);

private:
    void ShowMeaning(int index);

    TextCmdDialogs::ThesaurusChoice m_choice;
    Thesaurus m_thesaurus;
    std::vector<ThesaurusCategory> m_categories;
    wxTextCtrl* m_word;
    wxListBox* m_meanings;
    wxListBox* m_synonyms;
    wxTextCtrl* m_replacement;
};
