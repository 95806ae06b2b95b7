#include "ui/gui/InstallTextDialogs.h"

#include "text/commands/TextCmdDialogs.h"
#include "ui/gui/AnchorNameDlg.h"
#include "ui/gui/InsertInfoFieldDlg.h"

#include <wx/msgdlg.h>

void InstallTextDialogs(wxWindow* parent)
{
    TextCmdDialogs& dialogs = TextCmdDialogs::Get();
    auto infoField = [parent](const wxString& title, InsertInfoFieldDlg::Entries (*entries)()) {
        return [parent, title, entries](TextCmdDialogs::InfoChoice& choice) {
            InsertInfoFieldDlg dialog(parent, title, entries(), choice);
            if (dialog.ShowModal() != wxID_OK)
                return false;
            choice = dialog.GetChoice();
            return true;
        };
    };
    dialogs.dateTime = infoField("Date and Time", &InsertInfoFieldDlg::DateTimeEntries);
    dialogs.docInfo = infoField("Site Information", &InsertInfoFieldDlg::DocInfoEntries);
    dialogs.anchor = [parent](TextCmdDialogs::AnchorChoice& choice) {
        AnchorNameDlg dialog(parent, choice);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        choice = dialog.GetChoice();
        return true;
    };
    dialogs.ask = [parent](const std::wstring& text) {
        return wxMessageBox(text, wxMessageBoxCaptionStr, wxYES_NO | wxICON_QUESTION, parent) == wxYES;
    };
    dialogs.warn = [parent](const std::wstring& text) {
        wxMessageBox(text, wxMessageBoxCaptionStr, wxOK | wxICON_WARNING, parent);
    };
}
