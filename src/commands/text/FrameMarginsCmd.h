#pragma once
// The columns of the selected text frame: one column's rectangle with the
// side margins, the number of columns with gap and text wrap, the vertical
// alignment, or the inset. Undo puts back the frame captured by redo.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CRect.h"

#include <memory>

class Frame;
class FrameObjectPosition;

class FrameMarginsCmd : public SelectionCmd {
public:
    enum Mode : int { kColumnRect = 0, kColumns = 1, kVAlign = 2, kInset = 3 };
    FrameMarginsCmd(int column, const CRect& rect);
    FrameMarginsCmd(int count, int gap, bool textWraps);
    explicit FrameMarginsCmd(int verticalAlignment);
    FrameMarginsCmd(int left, int top, int right, int bottom);
    ~FrameMarginsCmd() override;
    const char* GetRuntimeClassName() const { return "FrameMarginsCmd"; }
    std::wstring GetDescription(int) const override { return L"Frame Properties"; }

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void SetColumnRect(Frame& frame);
    static void Rebuild(Frame& frame);

    std::unique_ptr<FrameObjectPosition> m_saved;
    int m_mode;
    CRect m_rect;      // the column's, or the inset
    int m_column = 0;
    int m_count = -1;
    int m_gap = 0;
    bool m_textWraps = true;
    bool m_wrapChanged = false;
    int m_vAlign = 0;
};
