#pragma once
// Scrolls the view by dragging with the left button; changes only what the
// view shows. Cancelling while idle returns to the view's default tool.
#include "tools/MouseTool.h"

class PanTool : public MouseTool {
    VT_DECLARE_DYNCREATE(PanTool)
public:
    enum : int { kModeLeftPan = 2 };

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void CancelEdit() override;
    void AddContextBarControls() override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    void OnDragMove(uint32_t flags) override;

    // The zoom commands every view tool shows, with the other view tool's
    // command in the middle.
    static void AddZoomControls(Tool& tool, uint32_t otherToolCommand);
    // "%s" of a status string replaced by the text.
    static std::wstring FillStatus(unsigned id, const wchar_t* fallback, const std::wstring& text);
};
