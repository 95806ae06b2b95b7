#pragma once
// Common frame of the action dialogs: a titled dialog with a content sizer
// and OK / Cancel. OK asks the dialog to check its input; a problem shows its
// message, puts the focus on the control it names and keeps the dialog open.
#include <wx/dialog.h>

#include <string>

class wxBoxSizer;

class WebActionDialogBase : public wxDialog {
public:
    // The input problem of the dialog: a message and the control to fix.
    struct Problem {
        std::wstring message; // empty: the input may be stored
        wxWindow* control = nullptr;
    };

    // The checks OK runs; tests call it directly.
    virtual Problem CheckInput() { return {}; }

protected:
    WebActionDialogBase(wxWindow* parent, const wxString& title);
    // Adds the buttons and fits the dialog; call at the end of the constructor.
    void FinishLayout();
    wxBoxSizer* Content() const { return m_content; }
    // A label above a control, both added to the content.
    void AddLabelled(const wxString& label, wxWindow* control, int proportion = 0);

private:
    void OnOk(wxCommandEvent& event);

    wxBoxSizer* m_content;
};
