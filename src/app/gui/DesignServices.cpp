#include "app/gui/DesignServices.h"

#include "cmdtargets/PageViewTargets.h"
#include "cmdtargets/gui/WxCommandPrompt.h"
#include "platform/common/OCStringConv.h"
#include "app/gui/FontReviewDlg.h"
#include "app/gui/SaveDefaultsDlg.h"
#include "app/settings/DocAttributesMgr.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/TextObject.h"
#include "visitors/EffectsVisitor.h"
#include "tools/cmd/InstallTools.h"
#include "tools/cmd/ToolsCmdTarget.h"
#include "tools/picture/DecorationTool.h"
#include "tools/gui/WxToolWindow.h"
#include "tools/select/SelectTool.h"
#include "tools/textedit/gui/InstallTextEditing.h"
#include "text/gui/InstallTextCmdDialogs.h"
#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"

#include <wx/msgdlg.h>

std::optional<DecorationTool::Choice> ChooseDecorationPicture(ICommandPrompt& prompt)
{
    ICommandPrompt::PictureChoice chosen;
    if (!prompt.ChoosePictures(false, chosen) || chosen.files.empty())
        return std::nullopt;
    return DecorationTool::Choice{chosen.files.front(), chosen.embed};
}

bool SaveChosenDefaults(KendrelDoc& document, const ToolsCmdTarget::DefaultChoices& boxes)
{
    bool saved = false;
    // Text styles, object styles and table formats have no store of defaults yet.
    if (boxes[0])
        if (const auto* settings = dynamic_cast<const DocAttributesMgr*>(&document.GetDocSettings()))
            saved = SaveDocumentSettingsAsAppDefaults(*settings);
    return saved;
}

bool LocateTextColumn(const Story::CColumn& column, const CRect& dirty, Spread*& spread, CRect& spreadRect)
{
    TextObject* holder = TextObject::StoryGetFrameAt(&column);
    spread = holder ? dynamic_cast<Spread*>(holder->GetSpread()) : nullptr;
    if (!spread)
        return false;
    spreadRect = holder->GetTotalTransform().Applied(dirty).Normalized();
    return true;
}

void InstallDocumentServices(KendrelDoc& document)
{
    document.SetColumnLocator(&LocateTextColumn);
    KendrelDoc* doc = &document;
    document.SetEffectsRefresh([doc] { EffectsVisitor().RefreshAll(doc); });
}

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
    DecorationTool::SetPictureChooser([](KendrelDoc*) { return ChooseDecorationPicture(CommandPrompt()); });
    ToolsCmdTarget::SetSaveDefaults(
        [mainWindow](ToolsCmdTarget::DefaultChoices& boxes) { return SaveDefaultsDlg::Ask(mainWindow, boxes); },
        [](KendrelView& view, const ToolsCmdTarget::DefaultChoices& boxes) {
            if (KendrelDoc* document = view.GetDocument())
                SaveChosenDefaults(*document, boxes);
        });
    // Of the site manager's pages only the font review exists yet.
    ToolsCmdTarget::SetSiteManagerRunner([mainWindow](KendrelView& view, int tab) {
        constexpr int kFontsTab = 15;
        if (tab == kFontsTab && view.GetDocument())
            FontReviewDlg::ShowFor(mainWindow, *view.GetDocument());
    });
    SelectTool::SetWarningSink([mainWindow](const std::wstring& text) {
        wxMessageBox(wxString(text), wxMessageBoxCaptionStr, wxOK | wxICON_WARNING, mainWindow);
    });
    InstallTextEditing();
    InstallTextCmdDialogs();
}
