#pragma once
// Answers the program's Hyperlink dialog as a user would: a web address
// typed (in a new window when asked) and the answer given (OK, Cancel or
// Remove Link); keeps the address it offered and how often it opened.
#include "text/gui/HyperlinkDlg.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/modalhook.h>
#include <wx/textctrl.h>

#include <string>

class HyperlinkDialogAnswer : public wxModalDialogHook {
public:
    HyperlinkDialogAnswer() { Register(); }
    ~HyperlinkDialogAnswer() override { Unregister(); }
    int answer = wxID_OK;
    std::wstring address = L"https://example.org/";
    bool newWindow = false;
    std::wstring offered;
    int opened = 0;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* link = dynamic_cast<HyperlinkDlg*>(dialog);
        if (!link)
            return wxID_CANCEL;
        ++opened;
        offered = link->GetAddressCtrl()->GetValue().ToStdWstring();
        link->GetKindCtrl()->SetSelection(0);
        link->GetAddressCtrl()->SetValue(address);
        link->GetNewWindowCtrl()->SetValue(newWindow);
        return answer;
    }
    void Exit(wxDialog*) override {}
};
