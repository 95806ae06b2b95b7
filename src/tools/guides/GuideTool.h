#pragma once
// The base of the selection-like tools that lets the pointer pick up and
// drag the guides of the page view: the ruler guides of the layers (a
// guide dropped outside the visible page area is deleted) and the row and
// column guides of a page's layout grid. Objects stuck to a ruler guide
// move with it. Derived tools call HitTestGuides from their hover; a drag
// in one of the guide modes is then this tool's.
#include "tools/MouseTool.h"

#include <vector>

class CGridGuides;
class Layer;
class Page;
class Selection;
class Spread;

class GuideTool : public MouseTool {
    VT_DECLARE_DYNCREATE(GuideTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : int {
        kHorizontalGuide = 8,
        kVerticalGuide = 9,
        kHorizontalGuideRemove = 10,
        kVerticalGuideRemove = 11,
        kVerticalGridGuide = 12,
        kHorizontalGridGuide = 13,
    };
    static constexpr uint32_t kCmdAddHorizontalGuide = 41165;
    static constexpr uint32_t kCmdAddVerticalGuide = 41166;
    static constexpr int kCursorHorizontal = 21173;
    static constexpr int kCursorVertical = 21172;
    static constexpr int kCursorHorizontalRemove = 21185;
    static constexpr int kCursorVerticalRemove = 21184;
    // Client pixels within which a ruler guide (strictly) or a grid guide's
    // line (inclusively) is picked up.
    static constexpr int kRulerTolerance = 10;
    static constexpr int kGridTolerance = 2;

    static bool IsGuideMode(int mode) { return mode >= kHorizontalGuide && mode <= kHorizontalGridGuide; }
    static bool IsRulerMode(int mode) { return mode >= kHorizontalGuide && mode <= kVerticalGuideRemove; }

    GuideTool();
    ~GuideTool() override;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void CancelEdit() override;
    void Draw(OrvelGDI::CRenderContext& rc) override;
    void DrawFeedbackXor(OrvelGDI::CRenderContext& rc) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;

    // The hover's guide test at a client point: stores and answers the drag
    // mode (left as it was when nothing is hit, or while another drag mode
    // than 0 or 2 holds).
    int HitTestGuides(CPoint client);
    // Adds a ruler guide at the pointer and lets it follow the pointer.
    void AddGuideAtCursor(bool vertical);

    // The stickiness of the selected objects against the spread's guides
    // ("Sticky Guides" decides what sticks by itself).
    static void UpdateStickyEdges(const Selection& selection, Spread* spread);
    static void UpdateSelectionStickyEdges(const Selection& selection) { UpdateStickyEdges(selection, nullptr); }
    // A click on a stickiness marker (0 to 11) of the single selected object.
    static bool ToggleStickyMarker(const Selection& selection, int marker);

    int32_t GetCurrentPosition() const { return m_currentPosition; }
    Layer* GetGuideLayer() const { return m_guideLayer; }
    int GetGuideIndex() const { return m_guideIndex; }

protected:
    bool HitTestRulerGuide(bool vertical, CPoint paper, uint32_t& distance);
    bool HitTestGridGuide(CPoint paper);
    bool IsOutsideVisibleArea() const;
    bool GuidesLocked() const;

private:
    void OnAddHorizontalGuide() { AddGuideAtCursor(false); }
    void OnAddVerticalGuide() { AddGuideAtCursor(true); }
    bool IsVerticalRuler() const { return m_dragMode == kVerticalGuide || m_dragMode == kVerticalGuideRemove; }
    void InvalidateRulerGuide(int32_t position);
    void InvalidateGridGuide(CPoint pagePoint);
    void SetGridGuideVisible(bool visible);
    std::vector<CGridGuides> GridGuides() const;
    CPoint GridDragPoint() const;
    void EndRulerGuideDrag();
    void EndGridGuideDrag();

    Spread* m_guideSpread = nullptr;
    Layer* m_guideLayer = nullptr;
    Page* m_gridPage = nullptr;
    int m_gridPageIndex = -1;
    int m_guideIndex = 0;
    bool m_gridGuideVertical = false;
    int32_t m_startPosition = 0;
    int32_t m_currentPosition = 0;
    CPoint m_gridDragPoint;
    CPoint m_gridStartPoint;
    std::vector<DrawObject*> m_carried;
    std::vector<DrawObject*> m_released;
};
