#include "ui/gui/InstallTextDialogs.h"

#include "platform/story/CHyperLinkAtt.h"
#include "text/commands/TextCmdDialogs.h"
#include "ui/gui/AnchorNameDlg.h"
#include "ui/gui/InsertInfoFieldDlg.h"
#include "ui/gui/InsertUserDetailsDlg.h"
#include "ui/gui/TextHyperlinkDlg.h"
#include "ui/gui/ThesaurusDlg.h"
#include "ui/gui/VariableDlg.h"

#include <wx/msgdlg.h>

namespace {

// Runs the dialog; on OK the choice is the dialog's.
template <class Dialog, class Choice>
bool Ask(Dialog& dialog, Choice& choice)
{
    if (dialog.ShowModal() != wxID_OK)
        return false;
    choice = dialog.GetChoice();
    return true;
}

} // namespace

void InstallTextDialogs(wxWindow* parent)
{
    TextCmdDialogs& dialogs = TextCmdDialogs::Get();
    auto infoField = [parent](const wxString& title, InsertInfoFieldDlg::Entries (*entries)()) {
        return [parent, title, entries](TextCmdDialogs::InfoChoice& choice) {
            InsertInfoFieldDlg dialog(parent, title, entries(), choice);
            return Ask(dialog, choice);
        };
    };
    dialogs.dateTime = infoField("Date and Time", &InsertInfoFieldDlg::DateTimeEntries);
    dialogs.docInfo = infoField("Site Information", &InsertInfoFieldDlg::DocInfoEntries);
    dialogs.anchor = [parent](TextCmdDialogs::AnchorChoice& choice) {
        AnchorNameDlg dialog(parent, choice);
        return Ask(dialog, choice);
    };
    dialogs.userDetails = [parent](TextCmdDialogs::UserDetailsChoice& choice) {
        InsertUserDetailsDlg dialog(parent, choice);
        return Ask(dialog, choice);
    };
    dialogs.variable = [parent](TextCmdDialogs::VariableChoice& choice) {
        VariableDlg dialog(parent, choice, false);
        return Ask(dialog, choice);
    };
    dialogs.newVariable = [parent](TextCmdDialogs::VariableChoice& choice) {
        VariableDlg dialog(parent, choice, true);
        return Ask(dialog, choice);
    };
    dialogs.thesaurus = [parent](TextCmdDialogs::ThesaurusChoice& choice) {
        ThesaurusDlg dialog(parent, choice);
        return Ask(dialog, choice);
    };
    dialogs.hyperlink = [parent](const Story::CHyperLinkAtt* current,
                                 Kernel::CPtr<const Story::CHyperLinkAtt>& result) {
        TextHyperlinkDlg dialog(parent, current);
        if (dialog.ShowModal() != wxID_OK)
            return false;
        result = dialog.GetLink();
        return result != nullptr;
    };
    dialogs.ask = [parent](const std::wstring& text) {
        return wxMessageBox(text, wxMessageBoxCaptionStr, wxYES_NO | wxICON_QUESTION, parent) == wxYES;
    };
    dialogs.warn = [parent](const std::wstring& text) {
        wxMessageBox(text, wxMessageBoxCaptionStr, wxOK | wxICON_WARNING, parent);
    };
}
