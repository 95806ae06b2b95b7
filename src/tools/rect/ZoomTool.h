#pragma once
// Zooms the view: a click zooms in two times around the point, Shift-click
// or a right click zooms out, a dragged rectangle fills the view (Shift:
// the view shrinks into it), and Ctrl turns the tool into a panning tool.
#include "tools/rect/RectTool.h"

class ZoomTool : public RectTool {
    VT_DECLARE_DYNCREATE(ZoomTool)
public:
    static constexpr int kCursorZoomIn = 21336;
    static constexpr int kCursorZoomOut = 21337;
    // Rectangles narrower than this in client pixels count as clicks.
    static constexpr int kClickPixels = 3;

    std::wstring GetContextMenu(CPoint point) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void OnRButtonDown(uint32_t flags, CPoint point) override;
    void OnRButtonUp(uint32_t flags, CPoint point) override;
    void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void CancelEdit() override;
    void AddContextBarControls() override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragEnd(uint32_t flags) override;

    // Doubles (or halves) the zoom percentage, rounded up, around the centre.
    void ZoomStep(bool zoomIn, CPoint centre);
    static int CeilToInt(double value);

private:
    void FollowCtrl();
};
