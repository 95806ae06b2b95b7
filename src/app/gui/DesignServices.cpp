#include "app/gui/DesignServices.h"

#include "cmdtargets/PageViewTargets.h"
#include "cmdtargets/gui/WxCommandPrompt.h"
#include "platform/common/OCStringConv.h"
#include "tools/cmd/InstallTools.h"
#include "tools/gui/WxToolWindow.h"
#include "tools/select/SelectTool.h"
#include "tools/textedit/gui/InstallTextEditing.h"
#include "view/gui/KendrelViewWindow.h"

#include <wx/msgdlg.h>

void InstallDesignServices(wxWindow* mainWindow, bool wizardMode)
{
    InstallTools();
    InstallPageViewCommandTargets(
        [](KendrelView& view, std::string_view targetClass) { AppendToolTarget(view, targetClass); });
    InstallCommandTargetsGui(mainWindow);
    // Capture, timers, cursors and key states for the tools of every view window.
    KendrelViewWindow::AddAttachHook([](KendrelViewWindow& window) -> std::shared_ptr<void> {
        return std::shared_ptr<WxToolWindow>(WxToolWindow::Attach(window));
    });
    SelectTool::SetWizardMode(wizardMode);
    SelectTool::SetWarningSink([mainWindow](const std::wstring& text) {
        wxMessageBox(wxString(text), wxMessageBoxCaptionStr, wxOK | wxICON_WARNING, mainWindow);
    });
    InstallTextEditing();
}
