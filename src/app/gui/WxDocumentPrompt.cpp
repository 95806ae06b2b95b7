#include "app/gui/WxDocumentPrompt.h"

#include "app/gui/KendrelApp.h"
#include "document/core/DocSignature.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>

namespace {

wxString Caption()
{
    return wxString(OCResString(35000).AsCString());
}

wxWindow* Parent()
{
    KendrelApp* app = GetKendrelApp();
    return app ? app->GetTopWindow() : nullptr;
}

} // namespace

void WxDocumentPrompt::ShowMessage(const std::wstring& text, Icon icon)
{
    const long style = icon == Icon::Error ? wxICON_ERROR : icon == Icon::Warning ? wxICON_WARNING : wxICON_INFORMATION;
    wxMessageBox(wxString(text), Caption(), wxOK | style, Parent());
}

bool WxDocumentPrompt::AskRetry(const std::wstring& text)
{
    wxMessageDialog dialog(Parent(), wxString(text), Caption(), wxOK | wxCANCEL | wxICON_WARNING);
    dialog.SetOKCancelLabels("&Retry", "Cancel");
    return dialog.ShowModal() == wxID_OK;
}

bool WxDocumentPrompt::AskYesNo(const std::wstring& text)
{
    return wxMessageBox(wxString(text), Caption(), wxYES_NO | wxICON_QUESTION, Parent()) == wxYES;
}

int WxDocumentPrompt::AskYesNoCancel(const std::wstring& text)
{
    switch (wxMessageBox(wxString(text), Caption(), wxYES_NO | wxCANCEL | wxICON_QUESTION, Parent())) {
    case wxYES:
        return 1;
    case wxNO:
        return 0;
    default:
        return -1;
    }
}

int WxDocumentPrompt::AskOverwriteVersion(const std::wstring& text)
{
    wxMessageDialog dialog(Parent(), wxString(text), "Version Compatibility Warning",
                           wxYES_NO | wxCANCEL | wxICON_WARNING);
    dialog.SetYesNoCancelLabels("Save To &New File", "&Overwrite", "Cancel");
    switch (dialog.ShowModal()) {
    case wxID_YES:
        return DocSignature::kSaveToNewFile;
    case wxID_NO:
        return DocSignature::kOverwriteConfirmed;
    default:
        return DocSignature::kCancel;
    }
}

bool WxDocumentPrompt::AskSaveFileName(std::filesystem::path& path, bool replace)
{
    KendrelApp* app = GetKendrelApp();
    if (!app)
        return false;
    std::wstring name = OCFromPath(path);
    if (!app->DoPromptFileName(name, replace ? 0xF001 : 0xF004, wxFD_OVERWRITE_PROMPT, false, nullptr, false, Parent()))
        return false;
    path = OCToPath(name);
    return true;
}
