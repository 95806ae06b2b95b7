#pragma once
// The default tool of the page view and the base of every object's edit
// tool: selects by click, marquee and lasso, moves, resizes and rotates the
// selection, moves its rotation centre, resizes the page by its margin
// band, answers the keyboard, and tells the status bar what a click or a
// drag would do. Between drags the drag mode holds the hit kind under the
// pointer (SelectHit); a press turns it into a drag.
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/kernel/CRefCount.h"
#include "tools/guides/GuideTool.h"
#include "tools/select/HandleOverlayCache.h"
#include "tools/select/ISelectDropHost.h"
#include "tools/select/PageResizeDrag.h"
#include "tools/select/SelectButtonBar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CCmdUI;
class SelectDragCommits;
class SelectHitTest;
class Symbiote;

class SelectTool : public GuideTool, private ISelectDropHost {
    VT_DECLARE_DYNCREATE(SelectTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    // Commands of the tool's own map.
    enum : uint32_t {
        kCmdSelectAll = 40446,
        kCmdSelectSimilar = 40447,
        kCmdDeleteObject = 40281,
        kCmdFocusView = 33052,
        kCmdSelectParent = 41745,
        kCmdEditOnMasterPage = 40731,
        kCmdHyperlink = 40831,
        kCmdOptions = 41476,
        kCmdForwardOne = 40048,
        kCmdBringToFront = 40044,
        kCmdBackOne = 40043,
        kCmdSendToBack = 40057,
        kCmdPromoteFromMaster = 41132,
        kCmdRevertToMaster = 41159,
        kCmdRevertPromotionFirst = 34700,
        kCmdRevertPromotionAll = 34710,
    };
    // Cursors: the program's images and the system's arrows (by their
    // system numbers; 0 is the plain arrow).
    enum : int {
        kCursorArrow = 0,
        kCursorMove = 32646,
        kCursorSizeNWSE = 32642,
        kCursorSizeNESW = 32643,
        kCursorSizeWE = 32644,
        kCursorSizeNS = 32645,
        kCursorRotate = 21295,
        kCursorPageHint = 21176,
        kCursorLocked = 21183,
        kCursorStickyOn = 23064,
        kCursorStickyOff = 23059,
        kCursorRotationCentre = 21159,
        kCursorAnchor = 23058,
    };

    SelectTool();
    ~SelectTool() override;

    // One program-wide choice: 1 makes a plain drag on empty canvas a lasso.
    static int GetLassoSwap();
    static void SetLassoSwap(int value);
    // Where the tool's warnings go (a message box in the program).
    // The program started in wizard mode shows hyperlink badges and labels.
    static bool IsWizardMode();
    static void SetWizardMode(bool on);
    using WarningSink = std::function<void(const std::wstring&)>;
    static void SetWarningSink(WarningSink sink);

    // --- Tool and MouseTool ---
    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetZoomRect(CRect& rect) override;
    std::wstring GetContextMenu(CPoint screenPoint) override;
    void AdjustContextMenu(const std::wstring& menu, std::vector<ViewMenuItem>& items) override;
    // A single object's menu opens at its top-left corner.
    bool GetKeyboardMenuPoint(CPoint& client) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool deactivateOld, bool init) override;
    void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnChar(uint32_t code, uint32_t repeat, uint32_t flags) override;
    void OnSysChar(uint32_t, uint32_t, uint32_t) override {}
    void OnSysKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnSysKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void OnMouseLeave() override;
    void CancelEdit() override;
    void Activate() override;
    void Deactivate() override;
    void UpdateRulerMarks() override;
    void AddContextBarExtras() override;
    void ResetContextBarValues() override;
    void ResetContextBarExtras() override;
    bool IsSolidDrag() override;
    void OnDragLeave() override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawHiddenFeedback(OrvelGDI::CRenderContext& rc, bool erase) override;
    // The cached frame of a single object is drawn afresh after these.
    void OnViewInvalidated() override { m_handleCache.Reset(); }
    void OnShowFeedback() override { m_handleCache.Reset(); }
    void OnHideFeedback() override { m_handleCache.Reset(); }
    const HandleOverlayCache& GetHandleCache() const { return m_handleCache; }
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;

    // --- What derived tools may change ---
    virtual bool CountsAsPointerTool() const { return true; }
    virtual bool ShowsResizeHandles() const { return true; }
    virtual bool CanMoveSelection() const { return true; }
    virtual bool SelectsOnClick() const { return true; }
    virtual bool ReselectsOnClick() const { return true; }
    virtual bool IsRotationCentreHighlighted() const;
    // Classifies the client point into the drag mode; the answer is whether
    // anything was hit.
    virtual bool HitTest(CPoint client, uint32_t flags);
    virtual void CommitMove(bool live);
    virtual void CommitResize(bool live);
    virtual void CommitRotate(bool live);
    virtual void CommitRotationCentre(bool live);
    virtual void ToggleRotation();
    virtual void ResetRotationCentre();

    // --- Selection ---
    // The click selection at a paper point; true when the selection changed.
    bool SelectAtPoint(uint32_t flags, CPoint paper, bool cycle);
    bool SelectInRect(uint32_t flags, const CRect& paper);
    bool SelectInPolygon(uint32_t flags, const O2DPolyPolygon& paper);
    void DeleteSelection();
    // Ctrl at a move's start: the selection is replaced by copies inserted
    // at the same place, each on the view's current layer of its spread, as
    // an undo step of its own. False when nothing was copied.
    bool CopySelectionInPlace();
    // A move drag whose pointer left the view hands the selection to the
    // system's drag and drop as a copy for other programs; the objects stay
    // where they stood before the drag. False when there was nothing to offer.
    bool DragSelectionOut();
    bool IsGroupSelectMode() const;
    // After the selection moved or turned: its page becomes the view's
    // current page, keeping the selection's origin and cached bounds.
    void OnSelectionChanged();
    void SetGroupSelectMode(bool on, bool redraw);
    void SelectSameKindAtPoint(uint32_t flags, CPoint paper);

    // --- Keys ---
    int KeyNavigate(int code);
    void Nudge(uint32_t key, int count);

    // --- State, for the drawing and for derived tools ---
    int GetHitHandle() const { return m_hitHandle; }
    int GetStickyHandle() const { return m_stickyHandle; }
    double GetRotationAngle() const { return m_rotationAngle; }
    DrawObject* GetHoverObject() const { return m_hoverObject; }
    bool IsRotatedSelection() const { return m_rotatedSelection; }
    SelectButtonBar& GetSelectionButtons() { return m_selectionButtons; }
    // Asks the view's command routing which buttons are enabled or checked.
    void UpdateSelectionButtons();
    // Places the selection's button bar under the selection's lowest corner
    // (client pixels); an empty rectangle when no button shows.
    CRect PlaceSelectionButtons();
    // Document units one screen pixel covers at the view's zoom.
    double UnitsPerPixel() const;

    // Command handlers.
    void OnSelectAll();
    void OnSelectSimilar();
    void OnUpdateSelectSimilar(CCmdUI* ui);
    void OnDeleteObject();
    void OnUpdateDeleteObject(CCmdUI* ui);
    void OnFocusView();
    void OnSelectParent();
    void OnEditOnMasterPage();
    void OnUpdateEditOnMasterPage(CCmdUI* ui);
    void OnUpdateSelectParent(CCmdUI* ui);
    void OnPromoteFromMaster();
    void OnUpdatePromoteFromMaster(CCmdUI* ui);
    void OnRevertToMaster();
    void OnUpdateRevertToMaster(CCmdUI* ui);
    // 34700 + k reverts the copy of the menu's k-th page, 34710 every one.
    void OnRevertPromotion(uint32_t id);

protected:
    SelectHitTest MakeHitTest();
    void SetRotationCentreShown(bool value, bool hover);
    void SendCommand(uint32_t id);
    void Warn(const std::wstring& message) override;
    DrawObject* GetSelectableParent() const;

    int m_hitHandle = -1;
    int m_stickyHandle = -1;
    bool m_rotatedSelection = false;
    bool m_centrePinned = false;
    bool m_centreHover = false;
    double m_rotationAngle = 0;
    bool m_nudgeFeedbackHidden = false;
    DrawObject* m_hoverObject = nullptr;
    CPoint m_dragAnchor;

private:
    // ISelectDropHost: the view answers where a moved object lands.
    DrawObject* GetDropTarget(DrawObject* object) override;
    bool MoveIntoDropTarget(DrawObject* object) override;
    Layer* GetCurrentLayerOf(Spread* spread) override;
    bool AcceptsObjectsOnModeSpread() override { return true; }

    void RefreshDraggedObjects(bool live);
    void BeginNudgeFeedbackHold();
    void EndNudgeFeedbackHold();
    void UpdateHandleMode();
    void BeginPageResize();
    CPoint ToPageFrame(CPoint paper) const;
    void DrawHandles(OrvelGDI::CRenderContext& rc);
    void DrawFrames(OrvelGDI::CRenderContext& rc);
    void DrawHover(OrvelGDI::CRenderContext& rc);
    // The frame of one selected object outside group-select mode: a light
    // outline and a band of blocks, through the cache.
    void DrawSingleFrame(OrvelGDI::CRenderContext& rc, DrawObject& object, const O2DLtGeneral& toPaper);
    void DrawButtonBar(OrvelGDI::CRenderContext& rc, const CRect& bar);

    std::unique_ptr<SelectDragCommits> m_commits;
    // The selection box and its placement captured at a resize's start.
    CRect m_dragBox;
    O2DLtGeneral m_dragBoxToSpread;
    PageResizeDrag m_pageResize;
    Spread* m_pageSpread = nullptr;
    SelectButtonBar m_selectionButtons;
    // The links of the single selected master object's copies, in the
    // order of the "Revert Promotion to..." menu.
    std::vector<Kernel::CPtr<Symbiote>> m_promotedCopies;
    int m_hotButton = -1;
    int m_pressedButton = -1;
    HandleOverlayCache m_handleCache;
};
