#pragma once
// The View menu's commands of a page view: display toggles, page
// navigation, studio tabs and workspaces, and the zoom commands with the
// zoom text of the zoom boxes.
#include "view/BaseCmdTarget.h"

#include "platform/geometry/CRect.h"

#include <string>

class CCmdUI;
class IViewFrame;

class ViewCmdTarget : public BaseCmdTarget {
    VT_DECLARE_DYNCREATE(ViewCmdTarget)
    VT_DECLARE_MESSAGE_MAP()
public:
    // Not owned; null when the frame goes.
    static void SetFrame(IViewFrame* frame);
    static IViewFrame* GetFrame();

    // Zoom in percent; below 1 nothing. The tool may move the view to keep
    // its work in sight.
    void SetZoomPercent(int percent);
    // Zooms to the rectangle (pasteboard) with 4 pixels round it at the new zoom.
    void ZoomToRectWithMargin(CRect rect);
    // The bounds of the selection over its spreads, on the pasteboard.
    CRect GetSelectionUnion() const;
    // "Full Page", "Page Width", "Selected Objects" (any case) or a number.
    void ApplyZoomText(const std::wstring& text);
    // The zoom as the zoom boxes show it.
    static std::wstring FormatZoom(double percent);

    // The multi-page selector's choice: a grid of pages, or none (0 by 0)
    // for the normal page view; the selector's caption also means none.
    void OnMultiPageSelect(int rows, int columns);
    // The caption over the selector while the pointer is on a cell.
    static std::wstring MultiPageCaption(int rows, int columns);

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;

    enum : uint32_t {
        kCmdHintline = 59393,
        kCmdRulers = 41529,
        kCmdSnapping = 41227,
        kCmdDotGrid = 41516,
        kCmdBleed = 41514,
        kCmdFrameEdges = 41517,
        kCmdGuideLines = 41521,
        kCmdHover = 41522,
        kCmdStickyGuides = 40059,
        kCmdTrimmedPage = 40260,
        kCmdSpecialChars = 41218,
        kCmdSpecialChars2 = 41215,
        kCmdSpaces = 41217,
        kCmdIndexMarks = 41216,
        kCmdVariables = 41219,
        kCmdSitesHide = 41659,
        kCmdSitesAuto = 41661,
        kCmdSitesShow = 41660,
        kCmdNextPage = 41526,
        kCmdPreviousPage = 41528,
        kCmdTopOfPage = 41558,
        kCmdBottomOfPage = 41557,
        kCmdGotoPage = 41519,
        kCmdMasterManager = 41527,
        kCmdStudioTabFirst = 34000,
        kCmdStudioTabLast = 34099,
        kCmdSaveWorkspace = 40330,
        kCmdLoadWorkspace = 40329,
        kCmdDefaultWorkspace = 40328,
        kCmdClose = 41515,
        kCmdZoomIn = 41679,
        kCmdZoomOut = 41680,
        kCmdZoom50 = 41671,
        kCmdZoom800 = 41676,
        kCmdFullPage = 41686,
        kCmdPageWidth = 41681,
        kCmdZoomSelection = 41683,
        kCmdZoomCurrent = 41678,
        kCmdZoomCombo = 40796,
        kCmdStatusZoom = 41677,
        kCmdPagePane = 40794,
    };

private:
    bool IsPageView() const;
    void ToggleSetting(const wchar_t* key, bool redraw);
    void CheckSetting(CCmdUI* ui, const wchar_t* key, bool def);
    void GuideToggle(const wchar_t* key);
    void UpdateGuideToggle(CCmdUI* ui, const wchar_t* key);
    void GoToSpreadStep(int step);
    void ScrollToPageEdge(bool top);
    void SetSitesToolbar(int mode);

    void OnHintline();
    void OnUpdateHintline(CCmdUI* ui);
    void OnRulers();
    void OnUpdateRulers(CCmdUI* ui);
    void OnSnapping();
    void OnUpdateSnapping(CCmdUI* ui);
    void OnDotGrid();
    void OnUpdateDotGrid(CCmdUI* ui);
    void OnBleed();
    void OnUpdateBleed(CCmdUI* ui);
    void OnFrameEdges() { GuideToggle(L"Frames Visible"); }
    void OnUpdateFrameEdges(CCmdUI* ui) { UpdateGuideToggle(ui, L"Frames Visible"); }
    void OnGuideLines() { GuideToggle(L"Guides Visible"); }
    void OnUpdateGuideLines(CCmdUI* ui) { UpdateGuideToggle(ui, L"Guides Visible"); }
    void OnHover() { ToggleSetting(L"Selection Hover Highlight", false); }
    void OnUpdateHover(CCmdUI* ui) { CheckSetting(ui, L"Selection Hover Highlight", false); }
    void OnStickyGuides() { ToggleSetting(L"Sticky Guides", false); }
    void OnUpdateStickyGuides(CCmdUI* ui) { CheckSetting(ui, L"Sticky Guides", false); }
    void OnTrimmedPage();
    void OnUpdateTrimmedPage(CCmdUI* ui);
    void OnSpecialChars();
    void OnUpdateSpecialChars(CCmdUI* ui);
    void OnSpaces();
    void OnUpdateSpaces(CCmdUI* ui);
    void OnIndexMarks();
    void OnUpdateIndexMarks(CCmdUI* ui);
    void OnVariables();
    void OnUpdateVariables(CCmdUI* ui);
    void OnSitesHide() { SetSitesToolbar(0); }
    void OnSitesAuto() { SetSitesToolbar(1); }
    void OnSitesShow() { SetSitesToolbar(2); }
    void OnUpdateSitesToolbar(CCmdUI* ui);
    void OnNextPage() { GoToSpreadStep(1); }
    void OnPreviousPage() { GoToSpreadStep(-1); }
    void OnUpdateNextPage(CCmdUI* ui);
    void OnUpdatePreviousPage(CCmdUI* ui);
    void OnTopOfPage() { ScrollToPageEdge(true); }
    void OnBottomOfPage() { ScrollToPageEdge(false); }
    void OnGotoPage();
    void OnMasterManager();
    void OnUpdateMasterManager(CCmdUI* ui);
    void OnStudioTab(uint32_t id);
    void OnUpdateStudioTab(CCmdUI* ui);
    void OnSaveWorkspace();
    void OnLoadWorkspace();
    void OnUpdateWorkspace(CCmdUI* ui);
    void OnDefaultWorkspace();
    void OnClose();

    void OnZoomIn();
    void OnZoomOut();
    void OnZoomPreset(uint32_t id);
    void OnUpdateEnabled(CCmdUI* ui);
    void OnFullPage();
    void OnUpdateFullPage(CCmdUI* ui);
    void OnPageWidth();
    void OnUpdatePageWidth(CCmdUI* ui);
    void OnZoomSelection();
    void OnUpdateZoomSelection(CCmdUI* ui);
    void OnZoomCurrent();
    void OnUpdateZoomCurrent(CCmdUI* ui);
    // Both zoom boxes show the zoom; what is typed there reaches ApplyZoomText.
    void OnUpdateZoomCombo(CCmdUI* ui);
    // The status bar's page pane shows the current page's label; what a
    // click on it edits belongs to the status bar.
    void OnUpdatePagePane(CCmdUI* ui);
};
