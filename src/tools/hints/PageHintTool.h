#pragma once
// Pins a new page hint with one click: the hint's icon lands at the click
// and its note box opens just below it, ready for typing, through the
// selection tool, which the view returns to. One undoable step.
#include "tools/MouseTool.h"

#include <string>

class PageHintTool : public MouseTool {
    VT_DECLARE_DYNCREATE(PageHintTool)
public:
    static constexpr int kCursorPageHint = 21160;
    // The box opens this many pixels below the click.
    static constexpr int kBoxOffset = 24;

    PageHintTool();
    ~PageHintTool() override;

    bool GetCursor(int& cursor) override;
    void OnLButtonDown(uint32_t flags, CPoint point) override;
    void CancelEdit() override;

    // The text and icon kind every new hint gets.
    void SetHintText(std::wstring text) { m_hintText = std::move(text); }
    void SetHintKind(int kind) { m_hintKind = kind; }

private:
    std::wstring m_hintText;
    int m_hintKind = 2;
};
