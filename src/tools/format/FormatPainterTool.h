#pragma once
// Copies the formatting of one object onto others: made current with the
// source selected, it paints every object then clicked or caught with a
// marquee. A plain click paints once; with Ctrl held, or once made sticky,
// painting repeats until cancelled. The source is never painted onto
// itself, and the painter never moves or resizes what it paints.
#include "tools/select/SelectTool.h"

class FormatPainterTool : public SelectTool {
    VT_DECLARE_DYNCREATE(FormatPainterTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr uint32_t kCmdFormatPainter = 40405;
    static constexpr uint32_t kCmdSticky = 34748;
    static constexpr int kCursorPaintOnce = 21161;
    static constexpr int kCursorPaintRepeat = 21162;

    static bool HasPendingFormat();
    void SetSticky(bool on) { m_sticky = on; }
    bool IsSticky() const { return m_sticky; }

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool deactivateOld, bool init) override;
    void CancelEdit() override;
    void Activate() override;
    void Deactivate() override;
    // Painting selects what it paints: that keeps the format.
    void OnSelectionCleared() override {}
    void AddContextBarExtras() override {}
    void OnButtonDown(uint32_t flags, CPoint point) override;
    void OnLButtonUp(uint32_t flags, CPoint point) override;
    bool CountsAsPointerTool() const override { return false; }
    bool ShowsResizeHandles() const override { return false; }
    bool CanMoveSelection() const override { return false; }
    bool ReselectsOnClick() const override { return false; }

private:
    void OnSticky() { SetSticky(true); }
    // Leaves the painter for the selection's own tool.
    void Finish();

    bool m_altClick = false;
    bool m_repeatClick = false;
    bool m_sticky = false;
    bool m_finishing = false;
    bool m_selecting = false;
};
