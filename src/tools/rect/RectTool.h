#pragma once
// The base of the tools that make or act on an object by dragging out a
// rectangle on the page: drag mode 2. A press becomes a drag when the
// pointer leaves the system drag rectangle or the button is held for 250
// milliseconds; a quicker click becomes a drag of zero size at the press
// point. The derived tool makes its object from the rectangle in OnDragEnd.
// Cancelling always returns the view to its default tool.
#include "tools/guides/GuideTool.h"

class RectTool : public GuideTool {
    VT_DECLARE_DYNCREATE(RectTool)
public:
    enum : int { kModeRectangle = 2 };
    static constexpr uint32_t kClickMilliseconds = 250;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void CancelEdit() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void AfterDragEnd() override {}

    // Guide drags of the guide behaviour use modes 8 to 13.
    bool IsGuideDragMode() const { return IsGuideMode(m_dragMode); }

private:
    void DrawRectangle(OrvelGDI::CRenderContext& rc, bool erase, bool dashed);
};
