#pragma once
// The "Footnotes/Endnotes" sheet: the kind of note and its mark (a number,
// or a custom mark), and the settings of each kind (how they are numbered,
// whether a rule parts them from the text). "Insert" makes or changes the
// note, "Goto" also moves to it, "Close" keeps only the settings.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxRadioButton;
class wxTextCtrl;

class NoteDlg : public wxDialog {
public:
    NoteDlg(wxWindow* parent, const TextCmdDialogs::NoteChoice& choice);

    // The choice with the kind and mark the controls show.
    TextCmdDialogs::NoteChoice GetChoice(int result) const;

    wxRadioButton* GetEndnoteCtrl() const { return m_endnote; }
    wxRadioButton* GetCustomCtrl() const { return m_custom; }
    wxTextCtrl* GetMarkCtrl() const { return m_mark; }
    // Per kind (0 footnotes, 1 endnotes): the number style and the rule.
    wxChoice* GetNumberingCtrl(int type) const { return m_numbering[type]; }
    wxCheckBox* GetSeparatorCtrl(int type) const { return m_separator[type]; }

    // Shows it; false when cancelled.
    static bool Ask(wxWindow* parent, TextCmdDialogs::NoteChoice& choice);

private:
    TextCmdDialogs::NoteChoice m_choice;
    wxRadioButton* m_footnote;
    wxRadioButton* m_endnote;
    wxRadioButton* m_numbered;
    wxRadioButton* m_custom;
    wxTextCtrl* m_mark;
    wxChoice* m_numbering[2];
    wxCheckBox* m_separator[2];
};
