#pragma once
// The anchor at the text cursor: its name, refused when empty or when
// another anchor of the text has it (case ignored); Remove takes an
// existing anchor away.
#include "text/commands/TextCmdDialogs.h"

#include <wx/dialog.h>

class wxButton;
class wxTextCtrl;

class AnchorNameDlg : public wxDialog {
public:
    AnchorNameDlg(wxWindow* parent, const TextCmdDialogs::AnchorChoice& choice);

    // The name as typed, trimmed; empty when it is refused.
    std::wstring GetValidName() const;
    TextCmdDialogs::AnchorChoice GetChoice() const;
    wxTextCtrl* GetNameBox() const { return m_name; }
    wxButton* GetRemove() const { return m_removeButton; }

    bool TransferDataFromWindow() override;

private:
    TextCmdDialogs::AnchorChoice m_choice;
    wxTextCtrl* m_name = nullptr;
    wxButton* m_removeButton = nullptr;
    bool m_remove = false;
};
