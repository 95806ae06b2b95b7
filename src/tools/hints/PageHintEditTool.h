#pragma once
// Opens, moves and resizes page hints. The selection tool hands it a press
// on a hint: a click on a hint's icon shows or hides its box, a drag of the
// icon moves the hint, the box's caption drags the box, its edges and
// corners resize it (never below 75 pixels a side), a press in its body
// opens it for typing. Every move and resize is one "Move Page Hint" step;
// in the multi-page and tiled views a hint never leaves its spread.
#include "tools/select/SelectTool.h"

#include <memory>

class CPageHint;
class Spread;

class PageHintEditTool : public SelectTool {
    VT_DECLARE_DYNCREATE(PageHintEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : int {
        kHintTitleBar = 32,
        kHintBody = 33,
        kMoveHint = 34,
        kMoveHintBox = 35,
        kResizeHintBox = 36,
    };
    static constexpr uint32_t kCmdToggleHint = 40687;
    static constexpr uint32_t kCmdResetHintWindow = 40686;
    static constexpr uint32_t kCmdDelete = 40427;
    static constexpr int kCursorMoveHint = 21176;
    static constexpr int kCursorNoEntry = 21183;
    static constexpr int kCursorSizeAll = 32646;
    // A drag of no more than this (document units) is a click.
    static constexpr int kClickSlack = 2;

    PageHintEditTool();
    ~PageHintEditTool() override;

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    std::wstring GetContextMenu(CPoint screenPoint) override;
    void AdjustContextMenu(const std::wstring& menu, std::vector<ViewMenuItem>& items) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void OnHandedLButtonDown(uint32_t flags, CPoint point) override;
    void CancelEdit() override;
    void DrawDragShapes(OrvelGDI::CRenderContext&, bool) override {}
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    bool HitTest(CPoint client, uint32_t flags) override;

    // The hint under a client point and the part of it hit (0 none).
    bool HitTestPageHint(CPoint client, int& part);
    CPageHint* GetActiveHint() const { return m_active; }
    CPageHint* GetHoverHint() const { return m_hover; }
    int GetHoverPart() const { return m_hoverPart; }
    bool IsOutsideSpread() const { return m_outsideSpread; }
    // Unless the active hint is being typed in, the tool hands back to the
    // selection's own tool.
    void LeaveUnlessEditing();
    // Puts the box of the active hint away; false without one.
    bool CloseActiveHint();
    // "Toggle PageHint" of the hint's menu: its box shown or put away.
    void OnToggleHint();
    void OnUpdateToggleHint(CCmdUI* ui);
    // The box back at its place below the icon, as one "Move Page Hint" step.
    void OnResetHintWindow();
    // Delete with a hint active and not typed in removes the hint (one
    // "Delete Page Hint" step); otherwise the selection's delete goes on.
    bool OnDeleteHint(uint32_t id);
    // The handle index (0 to 7) of a box zone numbered as on a keypad; -1 for none.
    static int HandleOfZone(int zone);

private:
    Spread* SpreadOf(const CPageHint* hint) const;
    O2DLtGeneral ViewToSpread(const Spread* spread) const;
    bool OpenHint(CPageHint* hint);
    // Whether a rectangle (spread units) may stand there: always, but in
    // the views that show several spreads only inside the hint's spread.
    bool FitsSpread(const Spread* spread, const CRect& rect) const;
    void TrackMove();
    void TrackResize();
    // The pointer's offset since the drag started, in spread units.
    CSize DragOffset() const;
    // Replaces the active hint by its dragged copy in one undoable step.
    void CommitReplacement();

    CPageHint* m_active = nullptr;
    std::unique_ptr<CPageHint> m_start;
    CPageHint* m_hover = nullptr;
    CPageHint* m_replaced = nullptr;
    int m_hoverPart = -1;
    bool m_outsideSpread = false;
    // The box's state when the icon was pressed: a click on the icon of a
    // hint being typed in puts its box back to shown, not away.
    int m_stateAtPress = 0;
};
