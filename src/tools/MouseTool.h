#pragma once
// The drag machinery under almost every real tool: turns the view's raw
// button and move events into a press, drag start, drag steps and drag end,
// double and multiple clicks; holds the mouse capture and the document lock
// while a drag runs, pauses the document's background work and auto-save,
// keeps the drag's points and path, and draws and erases drag feedback.
// Every mouse tool also pans with the middle button, zooms or scrolls with
// the wheel, and shows the snap feedback that snapping leaves on it.
#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "tools/FeedbackLine.h"
#include "tools/SnapFeedbackList.h"
#include "tools/Tool.h"

#include <optional>

class DrawObject;
class Spread;

class MouseTool : public Tool {
    VT_DECLARE_DYNCREATE(MouseTool)
public:
    // Drag modes the machinery itself uses; subclasses choose the others.
    enum : int { kModeNone = 0, kModeHanded = 1, kModeRightPress = 6, kModePan = 7 };
    static constexpr uint32_t kCmdCanvasColour = 40543;

    struct DynamicGuidePoint {
        DrawObject* object = nullptr;
        CPoint point; // paper coordinates
        int kind = 0;
    };

    MouseTool();
    ~MouseTool() override;

    // Tool overrides.
    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetCursor(int& cursor) override;
    int IsDragging() const override { return m_dragging; }
    bool GetStatusText(std::wstring& text) override;
    void OnLButtonDown(uint32_t flags, CPoint point) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void OnLButtonDblClk(uint32_t flags, CPoint point) override;
    void OnMButtonDown(uint32_t flags, CPoint point) override;
    void OnMButtonUp(uint32_t flags, CPoint point) override;
    void OnRButtonDown(uint32_t flags, CPoint point) override;
    void OnRButtonUp(uint32_t flags, CPoint point) override;
    void OnMouseWheel(uint32_t flags, int x, int y, double notches) override;
    void OnHandedLButtonDown(uint32_t flags, CPoint point) override;
    bool OnSetCursor(bool overClient) override;
    void OnMouseMove(uint32_t flags, CPoint point) override;
    void OnMouseLeave() override;
    void CancelEdit() override;
    void Draw(OrvelGDI::CRenderContext& rc) override;
    void Activate() override;
    void Deactivate() override;
    void AddContextBarControls() override;
    void UpdateRulerMarks() override;
    bool CreateContextBarControl(ContextBarCreateRecord& record) override;
    void OnContextBarControlAdded(ContextBarCreateRecord& record) override;
    int OnDragEnter(const void* data, uint32_t keyState, CPoint point) override;
    void OnDragLeave() override;
    int OnDragOver(const void* data, uint32_t keyState, CPoint point) override;
    bool OnDrop(const void* data, int effect, CPoint point) override;

    // Operations for subclasses.
    virtual bool IsIdle() { return m_dragMode == kModeNone; }
    virtual bool IsSolidDrag() { return m_solidDrag; }
    virtual void BeforeDragMove(uint32_t flags) {}
    virtual void AfterDragMove(uint32_t flags) {}
    virtual void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase);
    virtual void DrawHiddenFeedback(OrvelGDI::CRenderContext& rc, bool erase) {}
    virtual void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase);
    virtual void DrawFeedbackXor(OrvelGDI::CRenderContext& rc);
    virtual void ReleaseDrag();
    virtual void SnapPoint(CPoint& point) {}
    virtual void SnapStartPoint(CPoint& point) { SnapPoint(point); }
    virtual void SnapDragPoint(CPoint& point) { SnapPoint(point); }
    virtual void SnapEndPoint(CPoint& point) { SnapDragPoint(point); }
    virtual void UpdateHover(uint32_t flags, CPoint point) {}
    virtual void OnButtonDown(uint32_t flags, CPoint point) {}
    virtual int OnDragStart(uint32_t flags);
    virtual void OnDragMove(uint32_t flags);
    virtual int OnDragEnd(uint32_t flags) { return 0; }
    virtual void AfterDragEnd() {}
    virtual void OnDoubleClick(uint32_t flags, CPoint paper) {}
    virtual void OnMultiClick(uint32_t flags, CPoint paper, int count) {}
    // The selection's bounds on the current spread as the rulers' selection marks.
    virtual void UpdateRulerSelectionMarks();
    virtual int GetSelectionState();
    virtual void UpdateDynamicGuides(CPoint paper);
    virtual void UpdateDynamicGuidesForRect(const CRect& paper);
    virtual int GetMaxClickCount() { return 2; }

    void BeginDrag(int mode, uint32_t flags, CPoint client = {});
    void EndDrag(uint32_t flags, CPoint client = {});
    void AbortDrag();
    void DragStep(uint32_t flags);
    // True when the click was the third or a later one and was handled.
    bool MultiClickTest(uint32_t flags, CPoint client);
    // Draws the feedback once over the view; a second call erases it.
    void DrawFeedback();
    CRect GetDragRect(bool normalise) const;
    Spread* GetDragSpread();
    CRect GetDragRectInSpread(bool normalise);
    bool IsDragRectEmpty() const;
    const O2DPolyPolygon& GetDragPolygon(bool hull);
    uint32_t GetFeedbackColour(DrawObject* object);
    void PumpUntilMouseMove();
    void ResetClickCount() { m_clickCount = 0; }

    // Snap feedback.
    void AddSnapLine(const FeedbackLine& line);
    void AddSnapObject(Spread* spread, DrawObject* object);
    void ClearSnapLines(bool force);
    void ClearSnapObjects(bool force);
    void DrawSnapFeedback(OrvelGDI::CRenderContext& rc, bool erase);
    void DrawSnapFeedbackXor();
    void DrawDynamicGuidePoint(OrvelGDI::CRenderContext& rc, bool erase);
    const SnapFeedbackList& GetSnapFeedback() const { return m_snapFeedback; }
    const std::optional<DynamicGuidePoint>& GetDynamicGuidePoint() const { return m_dynamicGuide; }
    // The opacity of a snap line whose candidate lay `distance` away.
    static int SnapLineOpacity(uint32_t distance, int snappingDistance, double logicalPixel);

    int GetDragMode() const { return m_dragMode; }
    void SetDragMode(int mode) { m_dragMode = mode; }
    CPoint GetDragStartPoint() const { return m_dragStart; }
    CPoint GetDragPoint() const { return m_dragPoint; }
    CPoint GetPreviousDragPoint() const { return m_previousDragPoint; }
    const O2DPolyPolygon& GetDragPath() const { return m_dragPath; }
    int GetClickCount() const { return m_clickCount; }
    bool IsDragFeedbackVisible() const { return m_feedbackVisible; }

    // Whether the tools hold the Objects tab's suspension (one for all tools).
    static bool ObjectsTabSuspended();

protected:
    // A colour popup for the record's command: a scheme and a palette
    // selector, each a group, and a colour button.
    static void MakeColourPopup(ContextBarCreateRecord& record, uint32_t scheme, uint32_t palette, uint32_t button);
    // Starts the pan that the middle button (or a tool's own button) drives.
    void BeginPan(uint32_t flags);
    void PanTo(CPoint client);
    void EndPan(uint32_t flags);
    void SuspendDocument();
    // Snaps a paper point with the view's snapping settings, leaving the
    // explaining lines on this tool.
    void SnapWithView(CPoint& point);
    void ResumeDocument();

    std::optional<DynamicGuidePoint> m_dynamicGuide;
    int m_dragMode = kModeNone;
    int m_dragging = 0;
    bool m_feedbackVisible = true;
    bool m_solidDrag = false;
    CPoint m_dragStart;
    CPoint m_dragPoint;
    CPoint m_previousDragPoint;
    O2DPolyPolygon m_dragPath;
    O2DPolyPolygon m_lasso;
    O2DDblPoint m_panOrigin;
    int m_clickCount = 0;
    uint32_t m_lastClickTime = 0;
    CPoint m_lastClickPoint;
    SnapFeedbackList m_snapFeedback;

private:
    bool m_documentSuspended = false;
    bool m_backgroundSuspended = false;
};
