#include "app/gui/DesignServices.h"

#include "app/commandbars/CommandBarTables.h"

#include "cmdtargets/PageViewTargets.h"
#include "cmdtargets/gui/WxCommandPrompt.h"
#include "platform/common/OCStringConv.h"
#include "app/gui/PageFindReplaceDlg.h"
#include "app/sitemanager/gui/WebSiteManager.h"
#include "attributes/Hyperlink.h"
#include "text/gui/HyperlinkDlg.h"
#include "text/HyperLinkAttProxy.h"
#include "web/export/properties/gui/SiteExportPropertiesDlg.h"
#include "app/gui/SaveDefaultsDlg.h"
#include "app/settings/DocAttributesMgr.h"
#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/text/TextObject.h"
#include "text/navigate/StoryPublicationNavigator.h"
#include "visitors/EffectsVisitor.h"
#include "tools/cmd/InstallTools.h"
#include "tools/cmd/ToolsCmdTarget.h"
#include "tools/picture/DecorationTool.h"
#include "tools/gui/WxToolWindow.h"
#include "tools/select/SelectTool.h"
#include "tools/textedit/gui/InstallTextEditing.h"
#include "text/gui/FindReplaceDlg.h"
#include "app/calendar/gui/InstallCalendarDialogs.h"
#include "text/gui/InstallTextCmdDialogs.h"
#include "app/gui/WxHyperlinkDialogs.h"
#include "app/tables/gui/InstallTableDialogs.h"
#include "ui/gui/InsertSymbolDlg.h"
#include "ui/gui/LayerPreviewDlg.h"
#include "view/KendrelView.h"
#include "view/gui/KendrelViewWindow.h"
#include "view/gui/ViewSubsampler.h"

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

namespace {

std::vector<ViewMenuItem> ToViewMenu(const std::vector<MenuItemDef>& defs)
{
    std::vector<ViewMenuItem> items;
    for (const MenuItemDef& def : defs) {
        ViewMenuItem item;
        if (def.kind == MenuItemDef::Kind::Command)
            item = ViewMenuItem::Command(def.commandId, def.text);
        else if (def.kind == MenuItemDef::Kind::Submenu) {
            item.text = def.text;
            item.children = ToViewMenu(def.items);
        }
        items.push_back(std::move(item));
    }
    return items;
}

} // namespace

std::vector<ViewMenuItem> PopupMenuItems(const CommandBarTables& tables, const std::wstring& name)
{
    const MenuItemDef* menu = tables.FindPopupMenu(name);
    // Kinds whose own menu is not written yet offer the shapes' menu.
    constexpr std::wstring_view kSuffix = L"PopupMenu";
    if (!menu && name.ends_with(kSuffix) && name != L"MasterProxyPopupMenu")
        menu = tables.FindPopupMenu(L"ShapeObjectPopupMenu");
    return menu ? ToViewMenu(menu->items) : std::vector<ViewMenuItem>{};
}

void InstallDesignServices(wxWindow* mainWindow, bool wizardMode)
{
    KendrelView::SetMenuProvider(
        [](const std::wstring& name) { return PopupMenuItems(CommandBarTables::Shipped(), name); });
    InstallTools();
    InstallPageViewCommandTargets(
        [](KendrelView& view, std::string_view targetClass) { AppendToolTarget(view, targetClass); });
    InstallCommandTargetsGui(mainWindow);
    // Capture, timers, cursors and key states for the tools of every view window.
    KendrelViewWindow::AddAttachHook([](KendrelViewWindow& window) -> std::shared_ptr<void> {
        return std::shared_ptr<WxToolWindow>(WxToolWindow::Attach(window));
    });
    // Pictures of a document shown in a view switch level on a worker.
    ViewSubsampler::Install();
    // The preview is a child of the view's window, which its view outlives.
    KendrelView::SetLayerPreviewShower([](KendrelView& view, Layer* layer) {
        auto* window = dynamic_cast<KendrelViewWindow*>(view.GetHost());
        if (!window || !view.GetDocument())
            return;
        KendrelView* shown = &view;
        LayerPreviewDlg::Toggle(window, *view.GetDocument(), [shown] { return shown->GetCurrentSpread(); }, layer);
    });
    KendrelView::SetFindReplaceShower([](KendrelView& view) {
        auto* window = dynamic_cast<KendrelViewWindow*>(view.GetHost());
        if (window && view.GetDocument())
            PageFindReplaceDlg::ShowFor(window, *view.GetDocument(), view);
    });
    KendrelView::SetFindRepeater([](KendrelView& view, uint32_t command, bool run) {
        auto* window = dynamic_cast<KendrelViewWindow*>(view.GetHost());
        PageFindReplaceDlg* dialog = window ? PageFindReplaceDlg::Of(window) : nullptr;
        if (!dialog || !dialog->GetTool().IsRunActive())
            return false;
        return !run || dialog->GetTool().OnFindCommand(static_cast<int>(command));
    });
    SelectTool::SetWizardMode(wizardMode);
    DecorationTool::SetPictureChooser([](KendrelDoc*) { return ChooseDecorationPicture(CommandPrompt()); });
    ToolsCmdTarget::SetSaveDefaults(
        [mainWindow](ToolsCmdTarget::DefaultChoices& boxes) { return SaveDefaultsDlg::Ask(mainWindow, boxes); },
        [](KendrelView& view, const ToolsCmdTarget::DefaultChoices& boxes) {
            if (KendrelDoc* document = view.GetDocument())
                SaveChosenDefaults(*document, boxes);
        });
    ToolsCmdTarget::SetSiteManagerRunner([mainWindow](KendrelView& view, int tab) {
        KendrelDoc* document = view.GetDocument();
        if (!document)
            return;
        if (WebSiteManager::HasTab(tab)) {
            std::vector<int> pages;
            if (view.GetCurrentSpreadIndex() >= 0)
                pages.push_back(view.GetCurrentSpreadIndex());
            WebSiteManager manager(mainWindow, *document, pages, tab);
            manager.SetTextShower([&view, document](Tree* object, Story::CStory* story, size_t from, size_t to) {
                StoryPublicationNavigator navigator(document, &view);
                if (auto* drawn = dynamic_cast<DrawObject*>(object))
                    navigator.ShowObject(drawn);
                else if (story)
                    navigator.ShowRange(*story, from, to);
            });
            manager.SetPageShower([&view, document](int index) {
                auto* model = dynamic_cast<DocModel*>(document->GetDocModel());
                Spread* spread = index < document->GetSpreadCount() ? document->GetSpread(index) : nullptr;
                if (model && spread)
                    view.GoToPage(model->GetFirstPageOfSpread(spread) + 1);
            });
            manager.SetLinkChooser([mainWindow](const Hyperlink* current, std::unique_ptr<Hyperlink>& chosen) {
                const HyperLinkAttProxy start(current);
                Kernel::CPtr<const Story::CHyperLinkAtt> answer;
                if (!HyperlinkDlg::Ask(mainWindow, current ? &start : nullptr, answer) || !answer)
                    return false;
                chosen = WxHyperlinkDialogs::ObjectLinkFrom(current, *answer);
                return true;
            });
            manager.SetMasterShower([&view, document](int index) {
                if (Spread* master = document->GetMasterSpread(index); master && view.GetTileEngine())
                    view.GetTileEngine()->ShowSpread(master);
            });
            manager.ShowModal();
            if (manager.SiteSettingsRequested())
                RunSiteExportPropertiesDlg(mainWindow, *document);
        }
    });
    SelectTool::SetWarningSink([mainWindow](const std::wstring& text) {
        wxMessageBox(wxString(text), wxMessageBoxCaptionStr, wxOK | wxICON_WARNING, mainWindow);
    });
    InstallTextEditing();
    InstallTextCmdDialogs();
    // Link edits of objects and text open the Hyperlink dialog.
    InstallHyperlinkDialogs();
    InstallCalendarDialogs();
    // The table dialogs' "Edit" opens the formats editor.
    InstallTableDialogs();
    FindReplaceDlg::SetSymbolChooser([](wxWindow* parent, std::wstring& code) {
        InsertSymbol symbol;
        if (!InsertSymbolDlg::Choose(parent, symbol))
            return false;
        code = symbol.GetCodeText();
        return true;
    });
}
