#pragma once
// Removes red eye from the selected bitmap picture: one click on the eye,
// or one rectangle dragged round it, adds that area to the picture's
// red-eye areas as one undo step, and the picture tool takes over again.
#include "tools/MouseTool.h"

class RedEyeTool : public MouseTool {
    VT_DECLARE_DYNCREATE(RedEyeTool)
public:
    static constexpr int kModeArea = 2;
    static constexpr int kCursorRedEye = 23025;

    bool GetCursor(int& cursor) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    void CancelEdit() override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override {}
    int OnDragEnd(uint32_t flags) override { return 0; }
    void AfterDragEnd() override;

private:
    bool m_feedbackHidden = false;
};
