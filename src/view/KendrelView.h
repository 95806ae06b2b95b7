#pragma once
// The page view of a site document, without a window: the spreads on their
// pasteboard at a zoom and scroll position, the view's selection, its current
// tool, its command-target chain, and an off-screen picture of the client
// area in which only invalidated parts are drawn again. The wx window of
// view/gui forwards its events here and shows GetFrameBits().
#include "document/core/IHintHandler.h"
#include "document/tile/ITileView.h"
#include "view/BaseCmdTarget.h"
#include "view/RulerMarks.h"
#include "view/ViewMenuItem.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DScrollView32.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CCmdTarget;
class CObject;
class DrawObject;
class IViewHost;
class IViewTool;
class IViewToolSet;
class KendrelDoc;
class Layer;
class LayerInfo;
class MasterProxy;
class OCRegistry;
class Selection;
class Spread;
class SpreadRect;
class TileEngine;
class Tool;
struct CRuntimeClass;
namespace OrvelGDI {
class CAlphaBitmapRC;
class CRenderContext;
class CScreenRC;
} // namespace OrvelGDI

class KendrelView : public O2DScrollView32, public ITileView, public IHintHandler, public ICmdTargetView {
public:
    // The tools of a view and the view's command targets come from libraries
    // above this one, which register how to make them at start-up.
    using ToolSetFactory = std::function<std::unique_ptr<IViewToolSet>(KendrelView&)>;
    static void SetToolSetFactory(ToolSetFactory factory);
    // Called once per view to append its targets (AddCommandTarget) in order.
    using CommandTargetBuilder = std::function<void(KendrelView&)>;
    static void SetCommandTargetBuilder(CommandTargetBuilder builder);
    // Rebuilds the frame's "Context" toolbar for a tool; false when the
    // frame has no such toolbar.
    using ContextBarBuilder = std::function<bool(KendrelView&, IViewTool*)>;
    static void SetContextBarBuilder(ContextBarBuilder builder);

    // The view registers for the document's hints; the document must outlive it.
    explicit KendrelView(KendrelDoc* document);
    KendrelView(const KendrelView&) = delete;
    KendrelView& operator=(const KendrelView&) = delete;
    ~KendrelView() override;

    KendrelDoc* GetDocument() const { return m_document; }
    // The site-structure view answers false, the design studios' views true.
    virtual bool IsPageView() const { return true; }
    virtual bool IsStudioView() const { return false; }
    // --- ICmdTargetView ---
    KendrelView* GetKendrelView() override { return this; }
    TileEngine* GetTileEngine() const override { return m_tileEngine.get(); }
    // Null before OnInitialUpdate.
    Selection* GetSelection() const override { return m_selection.get(); }
    // The current tool as command target.
    BaseCmdTarget* GetCurrentTool() const override;
    // addMode 0 replaces the selection, any other adds to it.
    void SelectObject(DrawObject* object, int addMode) override { SelectObject(object, addMode == 0); }
    bool GetCursorPaperPoint(CPoint& paper) const override;
    Spread* GetCurrentSpread() const;
    int GetCurrentSpreadIndex() const;
    void SetHost(IViewHost* host) { m_host = host; }
    IViewHost* GetHost() const { return m_host; }
    // The settings tree of the view's own options (the user's product key
    // unless set).
    void SetRegistry(OCRegistry* registry);

    // --- Life cycle ---
    // Selection, command targets, layout, then hints 21, 20, 55 and 76 to itself.
    void OnInitialUpdate();
    bool IsInitialUpdateDone() const { return m_initialUpdateDone; }
    // The application may refuse the view as focused view: the state then stays.
    using FocusGate = std::function<bool(KendrelView&)>;
    static void SetFocusGate(FocusGate gate);
    void OnActivateView(bool activate, KendrelView* activated = nullptr, KendrelView* deactivated = nullptr);
    bool IsActive() const { return m_active; }
    // The window's client area changed size (pixels).
    void SetClientSize(int cx, int cy);
    int GetClientWidth() const { return GetEffectiveClientRect().Width(); }
    int GetClientHeight() const { return GetEffectiveClientRect().Height(); }
    // Tears down the command chain (the window is going).
    void OnDestroyWindow();
    // What must not outlive the view (a modeless dialog of the view) hears
    // of its end before any of the view goes, the newest first. The id
    // removes the handler.
    using DestroyHandler = std::function<void(KendrelView&)>;
    int AddDestroyHandler(DestroyHandler handler);
    void RemoveDestroyHandler(int id);

    // --- Tools ---
    Tool* GetTool() const;
    IViewTool* GetCurrentViewTool() const { return m_tool; }
    IViewToolSet* GetToolSet() const { return m_toolSet.get(); }
    void SetCurrentTool(IViewTool* tool, bool deactivateOld = true, bool init = true);
    // A tool that stands in until RestoreTool.
    void SetTemporaryTool(IViewTool* tool, bool deactivateOld = true, bool init = true);
    bool IsTemporaryTool() const { return m_temporaryTool; }
    void RestoreTool(bool deactivateOld = true, bool init = true);
    void SetToolByClass(const CRuntimeClass* toolClass, bool deactivateOld = true, bool init = true);
    // ICmdTargetView: by the class's registered name.
    bool SetToolByClass(const char* className) override;
    void SelectDefaultTool() override;
    bool IsCurrentTool(const IViewTool* tool) const { return tool && tool == m_tool; }
    bool QueryToolPosition(CPoint& position);
    // Sends the tool's status text (after its last line feed) to the host.
    void ShowToolStatus();
    void SetFlag(uint8_t flag) { m_flag = flag; }
    uint8_t GetFlag() const { return m_flag; }
    void SetBusy(bool busy) { m_busy += busy ? 1 : -1; }
    bool IsBusy() const { return m_busy > 0; }

    // --- Window events (client pixels) ---
    void OnMouseMove(uint32_t flags, CPoint point);
    void OnMouseLeave();
    void OnLButtonDown(uint32_t flags, CPoint point);
    void OnLButtonUp(uint32_t flags, CPoint point);
    void OnLButtonDblClk(uint32_t flags, CPoint point);
    void OnMButtonDown(uint32_t flags, CPoint point);
    void OnMButtonUp(uint32_t flags, CPoint point);
    void OnRButtonDown(uint32_t flags, CPoint point);
    void OnRButtonUp(uint32_t flags, CPoint point);
    // overView: the pointer is over this view; otherwise the wheel is the
    // wheel manager's unless it always scrolls the focused view.
    void OnMouseWheel(uint32_t flags, CPoint point, double delta, bool overView = true);
    static void SetWheelAlwaysScrolls(bool on);
    bool OnSetCursor();
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags);
    void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags);
    void OnSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags);
    void OnSysKeyUp(uint32_t key, uint32_t repeat, uint32_t flags);
    void OnChar(uint32_t ch, uint32_t repeat, uint32_t flags);
    void OnSysChar(uint32_t ch, uint32_t repeat, uint32_t flags);
    // Answers false for the view's own activation timer.
    bool OnTimer(int id);
    void OnSetFocus();
    void OnKillFocus();

    // --- Commands ---
    // The tool (while active), the targets last to first, the view's own
    // entries, then the tile engine. True when handled.
    bool OnCmdMsg(uint32_t id, int code, void* extra, void* handlerInfo = nullptr);
    // Takes ownership and binds the target to the document and view.
    void AddCommandTarget(std::unique_ptr<BaseCmdTarget> target);
    int GetCommandTargetCount() const { return static_cast<int>(m_targets.size()); }
    BaseCmdTarget* GetCommandTarget(int index) const;
    void BuildCommandTargets();
    void DestroyCommandTargets();
    void UpdateContextToolBar(IViewTool* tool = nullptr, bool force = false);
    // The find-and-replace dialog belongs to the text library's windows,
    // which register how to show it for a view.
    using FindReplaceShower = std::function<void(KendrelView&)>;
    static void SetFindReplaceShower(FindReplaceShower shower);
    void ShowFindReplace();
    // Find Next and Find Previous (the command id): whether the view's last
    // search can go on, and going on when `run`.
    using FindRepeater = std::function<bool(KendrelView&, uint32_t command, bool run)>;
    static void SetFindRepeater(FindRepeater repeater);
    // "Layer Preview" is a window of the library above, which registers how
    // to open, switch or close it for a view and a layer.
    using LayerPreviewShower = std::function<void(KendrelView&, Layer*)>;
    static void SetLayerPreviewShower(LayerPreviewShower shower);
    void ShowLayerPreview(Layer* layer);
    bool IsContextToolBarDirty() const { return m_contextBarDirty; }

    // --- Update hints ---
    void OnUpdateHint(int hint, CObject* object) override { OnUpdate(nullptr, hint, object); }
    bool IsIdle() const override;
    void OnUpdate(KendrelView* sender, int hint, CObject* object);
    bool IsUndoInProgress() const { return m_undoInProgress; }

    // --- Zoom and layout ---
    // Re-reads the pasteboard, keeps the current spread in view, repaints.
    void RecalcLayout();
    void ZoomToFit(bool fit);
    bool IsTiledExtent() const;
    void GoToPage(int pageNumber);
    // Brings the object into the window: its spread becomes the current one
    // and, when the object lies outside what shows, it scrolls to its middle.
    void ShowObject(DrawObject* object);
    const CRect& GetViewRectangle() const { return m_viewRect; }

    // --- Tooltips over areas of the view (client pixels) ---
    // The text is what follows its last line feed; with `replaceBars`, every
    // "|" becomes that string. An id already used is replaced.
    void AddToolTip(uint32_t id, const std::wstring& text, const CRect& rect, const wchar_t* replaceBars = nullptr);
    void RemoveToolTip(uint32_t id);
    void SetToolTipRect(uint32_t id, const CRect& rect);
    // The tip of the area holding the point (the last added wins); empty for none.
    std::wstring GetToolTipAt(CPoint client) const;

    // --- Drawing ---
    // Renders what is invalid, draws the tool feedback and blends both into
    // the frame the window shows. Nothing when painting already.
    void OnDraw(const CRect& clip);
    // Client rows of 0x00RRGGBB pixels, as the last paint left them.
    const uint32_t* GetFrameBits() const { return m_frame.data(); }
    OrvelGDI::CScreenRC* GetBackBuffer() const { return m_backBuffer.get(); }
    // Draws the view without tool feedback into a render context of the
    // client's size (a snapshot).
    void RenderSnapshot(OrvelGDI::CRenderContext& rc);
    void PrepareRenderContext(OrvelGDI::CRenderContext& rc) const;
    void UpdateBackBuffer();
    void ResizeBackBuffer(bool update);
    bool IsPainting() const { return m_painting; }
    bool IsLayoutDeferred() const { return m_deferredLayout; }

    // --- Invalidation (client pixels unless said) ---
    void InvalidatePaperRect(const CRect& client, bool throughTool, bool erase = true);
    void InvalidateAll(bool throughTool);
    void InvalidateClientRect(const CRect& client);
    void FlushDeferredInvalidation();
    void RemoveInvalidRegions();
    // A rectangle in the coordinates of the object's spread.
    void InvalidateObjectArea(DrawObject* object, const CRect& rect);
    void InvalidateSpreadArea(Spread* spread, const CRect& rect);
    void InvalidateMasterArea(Spread* master, const CRect& rect);
    void InvalidateArea(const SpreadRect& area);
    void InvalidateObject(DrawObject* object);

    // --- Messages of workers, posted to the view's window from their
    // threads and handled here on the GUI thread ---
    // The picture level switcher's "InvalidateBitmapRect" repaints the
    // picture when it is still in the document; other messages go to the
    // handler their worker's owner registered. False for a message nobody takes.
    bool OnWorkerMessage(uint32_t message, intptr_t lParam);
    using WorkerMessageHandler = std::function<void(intptr_t lParam)>;
    // A null handler unregisters.
    void SetWorkerMessageHandler(uint32_t message, WorkerMessageHandler handler);
    void InvalidateObjects(const Selection* selection);

    // --- Selection (the protocol: bracket, copy, apply, hint 3) ---
    int BeginSelectionChange();
    int EndSelectionChange();
    int GetSelectionChangeDepth() const { return m_selectionDepth; }
    bool SelectObject(DrawObject* object, bool exclusive);
    bool SelectObjects(const Selection& selection, bool replace, bool flag);
    void SelectObjectsIfActive(const Selection* selection);
    bool ClearSelection(bool keepSelection);
    void DeselectObjectsOnLayer(const Layer* layer);
    void OnObjectsRemoved(const Selection* selection);
    void SetSelectionState(int value);
    int GetSelectionState() const { return m_selectionState; }
    bool IsSelectionStable() const;
    void SetMouseCaptured(bool captured) { m_mouseCaptured = captured; }

    // --- Master editing ---
    void BeginMasterEdit(const Selection& selection, DrawObject* pageObject, Layer* pageLayer);
    bool EndMasterEdit();
    void UpdateMasterSelection(const Selection& selection, bool reset);
    void SetMasterSelection(const Selection& selection, bool flag);
    MasterProxy* GetMasterProxy() const { return m_masterProxy.get(); }

    // --- Current layer ---
    // The marked layer's info of the spread (the current spread for null).
    LayerInfo* GetPrimaryLayer(Spread* spread = nullptr) const;
    Layer* GetLayerOnCurrentSpread(Spread* spread) const;
    Layer* GetCurrentLayer(Spread* spread) const override;
    void SelectLayerOf(LayerInfo* info) override;
    void SelectCurrentLayer();

    // --- Recent snap points (object coordinates) ---
    static constexpr size_t kMaxRecentPoints = 9;
    void AddRecentPoint(DrawObject* object, CPoint point);
    void AddRecentPoints(const Selection* selection);
    void RemoveRecentPoints(const DrawObject* object);
    // Appends the object's points in spread coordinates; true when any.
    bool GetRecentPoints(DrawObject* object, std::vector<CPoint>& points) const;
    size_t GetRecentPointCount() const { return m_recentPoints.size(); }

    // --- Options ---
    bool GetShowSpecialChars() const { return m_showSpecial; }
    bool GetShowSpaces() const { return m_showSpaces; }
    bool GetLayoutShowIndex() const { return m_showIndex; }
    bool GetLayoutShowVariable() const { return m_showVariable; }
    void SetShowSpecialChars(bool on);
    void SetShowSpaces(bool on);
    void SetLayoutShowIndex(bool on);
    void SetLayoutShowVariable(bool on);
    // Runs over the document's text to show or hide index marks, variables
    // and formatting marks (the special characters).
    using LayoutMarksRunner = std::function<void(KendrelDoc&, bool showVariables, bool showIndex, bool showFormatting)>;
    static void SetLayoutMarksRunner(LayoutMarksRunner runner);
    void ApplyLayoutMarks(bool hide);
    // The document prepares printing through its last activated view, which
    // hides the layout marks while printing; a view going away lets go.
    void TakePrintPreparation();
    void ReleasePrintPreparation();
    static uint16_t GetSnapFlags();
    static void SetSnapping(bool on);
    static bool IsSnapping();
    void SetSnapTolerance(CSize size);
    // The document's snapping distance (pixels) in paper units at the zoom.
    CSize GetSnapTolerance() const;
    // Render-context bits the view sets for every paint.
    static constexpr uint32_t kRenderNoFocus = 128;
    static constexpr uint32_t kRenderSpecialChars = 1024;
    static constexpr uint32_t kRenderSpaces = 2048;
    static constexpr int kRenderModeNormal = 0;
    static constexpr int kRenderModeCropPreview = 2;

    // --- Popup menus and rulers ---
    using MenuItem = ViewMenuItem;
    static constexpr const wchar_t* kViewMenu = L"KendrelViewPopupMenu";
    static constexpr const wchar_t* kRulersMenu = L"RulersPopupMenu";
    // Menus of other names (the tools') come from the frame's menu data.
    using MenuProvider = std::function<std::vector<MenuItem>(const std::wstring& name)>;
    static void SetMenuProvider(MenuProvider provider);
    // screen (-1, -1) is the keyboard's menu key.
    void OnContextMenu(bool onRulers, CPoint screen);
    void ShowContextMenu(const std::wstring& menu, CPoint screen);
    void ShowRulersMenu();
    std::vector<MenuItem> GetMenuItems(const std::wstring& menu) const;
    // The menu as the window shows it: the current tool adjusts the menus
    // it named, and each of their commands is enabled and checked as the
    // command routing answers (a command nobody handles is greyed).
    std::vector<MenuItem> BuildPopupMenu(const std::wstring& menu);
    void UpdateMenuStates(std::vector<MenuItem>& items);
    // A choice from one of the view's menus: the rulers menu's own, or routed.
    void OnMenuCommand(const std::wstring& menu, uint32_t id);
    // Ruler units in menu order; the document's unit is checked.
    static constexpr uint32_t kRulerUnitBase = 51000;
    // The rulers count from the current page's top-left corner, moved by
    // the origin the user set (pasteboard coordinates).
    CPoint GetRulerOrigin() const { return m_rulerPage.TopLeft() + m_rulerOrigin; }
    // Paper units per unit of the document's measurement unit, as the rulers count.
    double GetRulerUnit() const;
    // The paper distance of the rulers' finest marks along x and y at the zoom.
    void GetRulerMarkSpacing(double& x, double& y) const;
    // The marks the tools set on the rulers; null clears them. The rulers
    // repaint only when the marks change.
    const RulerMarks& GetRulerMarks() const { return m_rulerMarks; }
    void SetRulerSelectionMarks(const CRect* paper);
    void SetRulerTextMarks(const RulerMarks::Text* text);
    // Takes the current spread's pages as the rulers' page.
    void UpdateRulerPage();
    // The user moved the origin on the rulers: taken unless they are locked.
    bool OnRulerOriginMoved(CPoint origin);
    // A click in the rulers' corner: the origin goes to the selection's
    // reference point, or back to zero when it is there already.
    bool OnRulerOriginReset();

    // --- ITileView ---
    void RefreshView() override { RecalcLayout(); }
    CRect GetViewRect() const override { return GetVisibleRect(); }
    void ScrollBy(int32_t dx, int32_t dy) override;
    CRect GetClientRectUnzoomed() const override;
    bool RunPageManager(bool masters) override;
    void InvalidateArea(const CRect& paperArea) override;

    // Scroll-view notifications.
    void OnScrolled(int dx, int dy);
    void OnZoomChanged();

protected:
    void OnViewChanged() override;
    // Derived views: after the initial update's own steps.
    virtual void OnInitialUpdateHook() {}

private:
    struct RecentPoint {
        DrawObject* object;
        CPoint point;
    };
    void ApplySelectionToTool();
    void ReinitTool();
    void SendSelectionHint();
    bool IsSpreadShown(const Spread* spread) const;
    CRect PaperToClientRect(const CRect& paper) const;
    CRect ClientToPaperRect(const CRect& client) const;
    void RenderRegion(OrvelGDI::CRenderContext& rc, const CRect& client);
    void Blend(const OrvelGDI::CAlphaBitmapRC* overlay, const CRect& clip);
    bool ViewOwnCommand(uint32_t id, int code, void* extra);
    static Spread* SpreadOf(DrawObject* object);

    KendrelDoc* m_document;
    IViewHost* m_host = nullptr;
    OCRegistry* m_registry = nullptr;
    bool m_deferredLayout = true;
    bool m_active = false;
    bool m_painting = false;
    bool m_showSpecial = false;
    bool m_showSpaces = false;
    bool m_showIndex = false;
    bool m_showVariable = false;
    bool m_initialUpdateDone = false;
    bool m_contextBarDirty = false;
    bool m_temporaryTool = false;
    bool m_undoInProgress = false;
    bool m_mouseCaptured = false;
    bool m_targetsBuilt = false;
    bool m_cursorKnown = false;
    CPoint m_cursor;
    uint8_t m_flag = 0;
    int m_busy = 0;
    int m_selectionDepth = 2;
    int m_selectionState = 0;
    std::unique_ptr<TileEngine> m_tileEngine;
    std::vector<std::unique_ptr<BaseCmdTarget>> m_targets;
    std::unique_ptr<Selection> m_selection;
    std::unique_ptr<IViewToolSet> m_toolSet;
    IViewTool* m_tool = nullptr;
    IViewTool* m_rememberedTool = nullptr;
    std::unique_ptr<MasterProxy> m_masterProxy;
    std::map<uint32_t, WorkerMessageHandler> m_workerHandlers;
    std::map<int, DestroyHandler> m_destroyHandlers;
    int m_nextDestroyHandler = 1;
    std::map<const Spread*, LayerInfo*> m_currentLayers;
    std::deque<RecentPoint> m_recentPoints;
    std::vector<CRect> m_deferredRects;
    struct ToolTip {
        uint32_t id;
        std::wstring text;
        CRect rect;
    };
    std::vector<ToolTip> m_toolTips;
    std::wstring m_shownToolTip;
    std::unique_ptr<OrvelGDI::CScreenRC> m_backBuffer;
    std::vector<uint32_t> m_frame;
    CRect m_viewRect;
    CPoint m_rulerOrigin;
    CRect m_rulerPage;
    RulerMarks m_rulerMarks;
    O2DDblPoint m_lastScroll;
    double m_lastZoom = 0;
};
