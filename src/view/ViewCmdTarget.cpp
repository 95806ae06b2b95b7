#include "view/ViewCmdTarget.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "document/tile/TileModel.h"
#include "platform/classlib/CCmdUI.h"
#include "view/IViewFrame.h"
#include "view/IViewHost.h"
#include "view/IViewTool.h"
#include "view/KendrelView.h"
#include "view/ViewHints.h"

VT_IMPLEMENT_DYNCREATE(ViewCmdTarget, BaseCmdTarget)

VT_BEGIN_MESSAGE_MAP(ViewCmdTarget, BaseCmdTarget)
VT_ON_COMMAND(kCmdHintline, OnHintline)
VT_ON_UPDATE_COMMAND_UI(kCmdHintline, OnUpdateHintline)
VT_ON_COMMAND(kCmdRulers, OnRulers)
VT_ON_UPDATE_COMMAND_UI(kCmdRulers, OnUpdateRulers)
VT_ON_COMMAND(kCmdSnapping, OnSnapping)
VT_ON_UPDATE_COMMAND_UI(kCmdSnapping, OnUpdateSnapping)
VT_ON_COMMAND(kCmdDotGrid, OnDotGrid)
VT_ON_UPDATE_COMMAND_UI(kCmdDotGrid, OnUpdateDotGrid)
VT_ON_COMMAND(kCmdBleed, OnBleed)
VT_ON_UPDATE_COMMAND_UI(kCmdBleed, OnUpdateBleed)
VT_ON_COMMAND(kCmdFrameEdges, OnFrameEdges)
VT_ON_UPDATE_COMMAND_UI(kCmdFrameEdges, OnUpdateFrameEdges)
VT_ON_COMMAND(kCmdGuideLines, OnGuideLines)
VT_ON_UPDATE_COMMAND_UI(kCmdGuideLines, OnUpdateGuideLines)
VT_ON_COMMAND(kCmdHover, OnHover)
VT_ON_UPDATE_COMMAND_UI(kCmdHover, OnUpdateHover)
VT_ON_COMMAND(kCmdStickyGuides, OnStickyGuides)
VT_ON_UPDATE_COMMAND_UI(kCmdStickyGuides, OnUpdateStickyGuides)
VT_ON_COMMAND(kCmdTrimmedPage, OnTrimmedPage)
VT_ON_UPDATE_COMMAND_UI(kCmdTrimmedPage, OnUpdateTrimmedPage)
VT_ON_COMMAND(kCmdSpecialChars, OnSpecialChars)
VT_ON_UPDATE_COMMAND_UI(kCmdSpecialChars, OnUpdateSpecialChars)
VT_ON_COMMAND(kCmdSpecialChars2, OnSpecialChars)
VT_ON_UPDATE_COMMAND_UI(kCmdSpecialChars2, OnUpdateSpecialChars)
VT_ON_COMMAND(kCmdSpaces, OnSpaces)
VT_ON_UPDATE_COMMAND_UI(kCmdSpaces, OnUpdateSpaces)
VT_ON_COMMAND(kCmdIndexMarks, OnIndexMarks)
VT_ON_UPDATE_COMMAND_UI(kCmdIndexMarks, OnUpdateIndexMarks)
VT_ON_COMMAND(kCmdVariables, OnVariables)
VT_ON_UPDATE_COMMAND_UI(kCmdVariables, OnUpdateVariables)
VT_ON_COMMAND(kCmdSitesHide, OnSitesHide)
VT_ON_COMMAND(kCmdSitesAuto, OnSitesAuto)
VT_ON_COMMAND(kCmdSitesShow, OnSitesShow)
VT_ON_UPDATE_COMMAND_UI(kCmdSitesHide, OnUpdateSitesToolbar)
VT_ON_UPDATE_COMMAND_UI(kCmdSitesAuto, OnUpdateSitesToolbar)
VT_ON_UPDATE_COMMAND_UI(kCmdSitesShow, OnUpdateSitesToolbar)
VT_ON_COMMAND(kCmdNextPage, OnNextPage)
VT_ON_UPDATE_COMMAND_UI(kCmdNextPage, OnUpdateNextPage)
VT_ON_COMMAND(kCmdPreviousPage, OnPreviousPage)
VT_ON_UPDATE_COMMAND_UI(kCmdPreviousPage, OnUpdatePreviousPage)
VT_ON_COMMAND(kCmdTopOfPage, OnTopOfPage)
VT_ON_COMMAND(kCmdBottomOfPage, OnBottomOfPage)
VT_ON_COMMAND(kCmdGotoPage, OnGotoPage)
VT_ON_COMMAND(kCmdMasterManager, OnMasterManager)
VT_ON_UPDATE_COMMAND_UI(kCmdMasterManager, OnUpdateMasterManager)
VT_ON_COMMAND_RANGE(kCmdStudioTabFirst, kCmdStudioTabLast, OnStudioTab)
VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdStudioTabFirst, kCmdStudioTabLast, OnUpdateStudioTab)
VT_ON_COMMAND(kCmdSaveWorkspace, OnSaveWorkspace)
VT_ON_UPDATE_COMMAND_UI(kCmdSaveWorkspace, OnUpdateWorkspace)
VT_ON_COMMAND(kCmdLoadWorkspace, OnLoadWorkspace)
VT_ON_UPDATE_COMMAND_UI(kCmdLoadWorkspace, OnUpdateWorkspace)
VT_ON_COMMAND(kCmdDefaultWorkspace, OnDefaultWorkspace)
VT_ON_COMMAND(kCmdClose, OnClose)
VT_ON_UPDATE_COMMAND_UI(kCmdZoomCombo, OnUpdateZoomCombo)
VT_ON_UPDATE_COMMAND_UI(kCmdPagePane, OnUpdatePagePane)
VT_ON_UPDATE_COMMAND_UI(kCmdStatusZoom, OnUpdateZoomCombo)
VT_ON_COMMAND(kCmdZoomIn, OnZoomIn)
VT_ON_COMMAND(kCmdZoomOut, OnZoomOut)
VT_ON_COMMAND_RANGE(kCmdZoom50, kCmdZoom800, OnZoomPreset)
VT_ON_UPDATE_COMMAND_UI_RANGE(kCmdZoom50, kCmdZoom800, OnUpdateEnabled)
VT_ON_COMMAND(kCmdFullPage, OnFullPage)
VT_ON_UPDATE_COMMAND_UI(kCmdFullPage, OnUpdateFullPage)
VT_ON_COMMAND(kCmdPageWidth, OnPageWidth)
VT_ON_UPDATE_COMMAND_UI(kCmdPageWidth, OnUpdatePageWidth)
VT_ON_COMMAND(kCmdZoomSelection, OnZoomSelection)
VT_ON_UPDATE_COMMAND_UI(kCmdZoomSelection, OnUpdateZoomSelection)
VT_ON_COMMAND(kCmdZoomCurrent, OnZoomCurrent)
VT_ON_UPDATE_COMMAND_UI(kCmdZoomCurrent, OnUpdateZoomCurrent)
VT_END_MESSAGE_MAP()

namespace {

IViewFrame* s_frame = nullptr;

constexpr int32_t kPageMargin = 7200;

} // namespace

void ViewCmdTarget::SetFrame(IViewFrame* frame)
{
    s_frame = frame;
}

IViewFrame* ViewCmdTarget::GetFrame()
{
    return s_frame;
}

bool ViewCmdTarget::IsPageView() const
{
    KendrelView* view = GetView();
    return view && view->IsPageView();
}

void ViewCmdTarget::ToggleSetting(const wchar_t* key, bool redraw)
{
    SetAppSetting(key, !GetAppSettingBool(key, false));
    if (redraw && GetView())
        GetView()->InvalidateAll(false);
}

void ViewCmdTarget::CheckSetting(CCmdUI* ui, const wchar_t* key, bool def)
{
    ui->SetCheck(GetAppSettingBool(key, def) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

// --- Display toggles ---

void ViewCmdTarget::OnHintline()
{
    if (s_frame)
        s_frame->ShowStatusBar(!s_frame->IsStatusBarShown());
}

void ViewCmdTarget::OnUpdateHintline(CCmdUI* ui)
{
    if (s_frame)
        ui->SetCheck(s_frame->IsStatusBarShown() ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::OnRulers()
{
    SetAppSetting(L"Rulers Visible", !GetAppSettingBool(L"Rulers Visible", false));
    if (s_frame)
        s_frame->UpdateAllViews(ViewHint::kViewSettings);
    else if (GetDocument())
        GetDocument()->OnHint(ViewHint::kViewSettings, nullptr, nullptr);
}

void ViewCmdTarget::OnUpdateRulers(CCmdUI* ui)
{
    ui->Enable(IsPageView());
    CheckSetting(ui, L"Rulers Visible", false);
}

void ViewCmdTarget::OnSnapping()
{
    KendrelView::SetSnapping(!KendrelView::IsSnapping());
}

void ViewCmdTarget::OnUpdateSnapping(CCmdUI* ui)
{
    ui->Enable(IsPageView());
    ui->SetCheck(KendrelView::IsSnapping() ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::OnDotGrid()
{
    if (KendrelDoc* doc = GetDocument())
        doc->SetGridDotsVisible(!doc->GetGridDotsVisible(), true);
}

void ViewCmdTarget::OnUpdateDotGrid(CCmdUI* ui)
{
    ui->Enable(IsPageView() && !GetAppSettingBool(L"Crop Preview", false));
    ui->SetCheck(GetDocument() && GetDocument()->GetGridDotsVisible() ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::OnBleed()
{
    ToggleSetting(L"Show Bleed", true);
}

void ViewCmdTarget::OnUpdateBleed(CCmdUI* ui)
{
    const bool crop = GetAppSettingBool(L"Crop Preview", false);
    ui->Enable(!crop);
    ui->SetCheck(!crop && GetAppSettingBool(L"Show Bleed", false) ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::GuideToggle(const wchar_t* key)
{
    // Leaving clean design always shows the guides that were asked for.
    if (GetAppSettingBool(L"Clean Design", false)) {
        SetAppSetting(L"Clean Design", false);
        SetAppSetting(key, true);
    } else {
        SetAppSetting(key, !GetAppSettingBool(key, true));
    }
    if (GetView())
        GetView()->InvalidateAll(false);
}

void ViewCmdTarget::UpdateGuideToggle(CCmdUI* ui, const wchar_t* key)
{
    if (!IsPageView()) {
        ui->Enable(false);
        return;
    }
    ui->Enable(!GetAppSettingBool(L"Crop Preview", false));
    const bool on = GetAppSettingBool(key, true) && !GetAppSettingBool(L"Clean Design", false);
    ui->SetCheck(on ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::OnTrimmedPage()
{
    const bool on = !GetAppSettingBool(L"Crop Preview", false);
    SetAppSetting(L"Crop Preview", on);
    KendrelView* view = GetView();
    if (!view)
        return;
    if (on)
        view->ClearSelection(false);
    view->InvalidateAll(false);
    if (IsCurrentToolOf("TabOrderTool"))
        view->SetToolByClass("SelectTool");
}

void ViewCmdTarget::OnUpdateTrimmedPage(CCmdUI* ui)
{
    ui->Enable(true);
    CheckSetting(ui, L"Crop Preview", false);
}

void ViewCmdTarget::OnSpecialChars()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    const bool charsOnly = view->GetShowSpecialChars() && !view->GetShowSpaces();
    view->SetShowSpecialChars(!charsOnly);
    view->SetShowSpaces(false);
}

void ViewCmdTarget::OnUpdateSpecialChars(CCmdUI* ui)
{
    KendrelView* view = GetView();
    if (!view || !IsPageView()) {
        ui->Enable(false);
        return;
    }
    ui->SetCheck(view->GetShowSpecialChars() && !view->GetShowSpaces() ? CCmdUI::Checked : CCmdUI::Unchecked);
    if (view->GetShowSpaces())
        SelectSplitButtonItem(ui, kCmdSpaces);
}

void ViewCmdTarget::OnSpaces()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    const bool spaces = view->GetShowSpaces();
    view->SetShowSpecialChars(!spaces);
    view->SetShowSpaces(!spaces);
}

void ViewCmdTarget::OnUpdateSpaces(CCmdUI* ui)
{
    KendrelView* view = GetView();
    if (!view || !IsPageView()) {
        ui->Enable(false);
        return;
    }
    ui->SetCheck(view->GetShowSpaces() ? CCmdUI::Checked : CCmdUI::Unchecked);
    if (view->GetShowSpecialChars() && !view->GetShowSpaces())
        SelectSplitButtonItem(ui, kCmdSpecialChars);
}

void ViewCmdTarget::OnIndexMarks()
{
    if (KendrelView* view = GetView())
        view->SetLayoutShowIndex(!view->GetLayoutShowIndex());
}

void ViewCmdTarget::OnUpdateIndexMarks(CCmdUI* ui)
{
    ui->SetCheck(GetView() && GetView()->GetLayoutShowIndex() ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::OnVariables()
{
    if (KendrelView* view = GetView())
        view->SetLayoutShowVariable(!view->GetLayoutShowVariable());
}

void ViewCmdTarget::OnUpdateVariables(CCmdUI* ui)
{
    ui->SetCheck(GetView() && GetView()->GetLayoutShowVariable() ? CCmdUI::Checked : CCmdUI::Unchecked);
}

void ViewCmdTarget::SetSitesToolbar(int mode)
{
    SetAppSetting(L"Publications Toolbar", mode);
    if (s_frame)
        s_frame->RunIdlePass();
}

void ViewCmdTarget::OnUpdateSitesToolbar(CCmdUI* ui)
{
    const int mode = static_cast<int>(ui->m_nID == kCmdSitesHide ? 0 : ui->m_nID == kCmdSitesAuto ? 1 : 2);
    ui->SetCheck(GetAppSettingInt(L"Publications Toolbar", 1) == mode ? CCmdUI::Checked : CCmdUI::Unchecked);
}

// --- Pages ---

void ViewCmdTarget::GoToSpreadStep(int step)
{
    KendrelView* view = GetView();
    TileEngine* engine = GetTileEngine();
    KendrelDoc* doc = GetDocument();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!spread || !engine || !doc)
        return;
    if (spread->IsMasterSpread()) {
        const int count = doc->GetMasterSpreadCount();
        if (count == 0 || engine->GetViewMode() != TileEngine::kModeMasters)
            return;
        const int next = (doc->IndexOfMasterSpread(spread) + step + count) % count;
        engine->ShowSpread(doc->GetMasterSpread(next));
        return;
    }
    // Document pages in order, round from the last to the first.
    const int count = doc->GetSpreadCount();
    const int index = doc->IndexOfSpread(spread, false);
    if (count == 0 || index < 0)
        return;
    engine->ShowSpread(doc->GetSpread((index + step + count) % count));
    if (s_frame)
        s_frame->RunIdlePass();
}

void ViewCmdTarget::OnUpdateNextPage(CCmdUI* ui)
{
    KendrelView* view = GetView();
    ui->Enable(view && view->IsPageView() && !view->IsStudioView());
}

void ViewCmdTarget::OnUpdatePreviousPage(CCmdUI* ui)
{
    ui->Enable(IsPageView());
}

void ViewCmdTarget::ScrollToPageEdge(bool top)
{
    KendrelView* view = GetView();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!spread || !GetTileEngine())
        return;
    const CRect v = view->GetVisibleRect();
    const CRect p = GetTileEngine()->GetSpreadToViewTransform(spread).Applied(spread->GetPagesRect()).Normalized();
    int32_t left = v.left;
    if (p.right < v.left)
        left = v.left + p.right - v.right + kPageMargin;
    else if (v.right < p.left)
        left = p.left - kPageMargin;
    const int32_t newTop = top ? p.top - kPageMargin : v.top + p.bottom - v.bottom + kPageMargin;
    view->SetScrollPosition(O2DDblPoint(left, newTop));
}

void ViewCmdTarget::OnGotoPage()
{
    if (s_frame && GetView())
        s_frame->RunPageManager(*GetView(), 8);
}

void ViewCmdTarget::OnMasterManager()
{
    if (s_frame && GetView())
        s_frame->RunMasterPageManager(*GetView());
}

void ViewCmdTarget::OnUpdateMasterManager(CCmdUI* ui)
{
    ui->Enable(s_frame && GetView() && !GetView()->IsStudioView());
}

// --- Studio tabs, workspaces, closing ---

void ViewCmdTarget::OnStudioTab(uint32_t id)
{
    if (s_frame && s_frame->HasStudioTab(static_cast<int>(id)))
        s_frame->ShowStudioTab(static_cast<int>(id), !s_frame->IsStudioTabShowing(static_cast<int>(id)));
}

void ViewCmdTarget::OnUpdateStudioTab(CCmdUI* ui)
{
    const int id = static_cast<int>(ui->m_nID);
    ui->SetCheck(s_frame && s_frame->HasStudioTab(id) && s_frame->IsStudioTabShowing(id) ? CCmdUI::Checked
                                                                                         : CCmdUI::Unchecked);
}

void ViewCmdTarget::OnSaveWorkspace()
{
    if (s_frame)
        s_frame->SaveWorkspace();
}

void ViewCmdTarget::OnLoadWorkspace()
{
    if (s_frame)
        s_frame->LoadWorkspace();
}

void ViewCmdTarget::OnUpdateWorkspace(CCmdUI* ui)
{
    ui->Enable(s_frame != nullptr);
}

void ViewCmdTarget::OnDefaultWorkspace()
{
    if (s_frame)
        s_frame->ResetWorkspace();
}

void ViewCmdTarget::OnClose()
{
    if (s_frame && GetView())
        s_frame->CloseView(*GetView());
}

void ViewCmdTarget::OnUpdatePagePane(CCmdUI* ui)
{
    ui->Enable(true);
    KendrelView* view = GetView();
    KendrelDoc* doc = GetDocument();
    TileEngine* engine = GetTileEngine();
    Spread* spread = view ? view->GetCurrentSpread() : nullptr;
    if (!spread || !doc || !engine || !engine->GetModel())
        return;
    if (spread->IsMasterSpread()) {
        ui->SetText(engine->GetModel()->GetPageLabel(0));
        return;
    }
    // The document index of the spread's first page.
    int page = 0;
    for (int i = 0; i < doc->GetSpreadCount() && doc->GetSpread(i) != spread; ++i)
        page += doc->GetSpread(i)->GetPageCount();
    ui->SetText(engine->GetModel()->GetPageLabel(page));
}

void ViewCmdTarget::OnUpdate(ICmdTargetView* /*sender*/, intptr_t hint, CObject* /*hintObject*/)
{
    KendrelView* view = GetView();
    if (!view || !GetTileEngine() || GetTileEngine()->GetViewMode() == TileEngine::kModeNone)
        return;
    if (hint == ViewHint::kLayout || hint == TileEngine::kHintRefreshed || hint == TileEngine::kHintCurrentPage) {
        view->UpdateRulerPage();
        view->ShowToolStatus();
    }
}
