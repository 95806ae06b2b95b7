#include "commands/text/FrameMarginsCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/text/Frame.h"
#include "objects/text/FrameObjectPosition.h"
#include "text/FrameLayout.h"

#include <cstdlib>

FrameMarginsCmd::FrameMarginsCmd(int column, const CRect& rect) : m_mode(kColumnRect), m_rect(rect), m_column(column) {}

FrameMarginsCmd::FrameMarginsCmd(int count, int gap, bool textWraps)
    : m_mode(kColumns), m_count(count), m_gap(gap), m_textWraps(textWraps)
{
}

FrameMarginsCmd::FrameMarginsCmd(int verticalAlignment) : m_mode(kVAlign), m_vAlign(verticalAlignment) {}

FrameMarginsCmd::FrameMarginsCmd(int left, int top, int right, int bottom)
    : m_mode(kInset), m_rect(left, top, right, bottom)
{
}

FrameMarginsCmd::~FrameMarginsCmd() = default;

void FrameMarginsCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

void FrameMarginsCmd::Rebuild(Frame& frame)
{
    frame.LayoutColumns();
    frame.ResetWrapShapes();
    frame.UncomposeText();
}

void FrameMarginsCmd::SetColumnRect(Frame& frame)
{
    std::vector<CRect> rects = frame.GetColumnRects();
    if (m_column < 0 || m_column >= static_cast<int>(rects.size()))
        return;
    const bool rtl = frame.GetFrameLayout() && frame.GetFrameLayout()->GetDirection() == FrameLayout::kRightToLeft;
    const int last = static_cast<int>(rects.size()) - 1;
    const int leftmost = rtl ? last : 0;
    const int rightmost = rtl ? 0 : last;
    // The frame's own box, whichever way its width points.
    const int32_t width = frame.GetObjectSize().cx;
    const int32_t boxLeft = width < 0 ? width : 0;
    const int32_t boxRight = boxLeft + std::abs(width);
    int32_t left = frame.GetLeftMargin();
    int32_t right = frame.GetRightMargin();
    if (m_column == leftmost)
        left = m_rect.left - boxLeft;
    if (m_column == rightmost)
        right = boxRight - m_rect.right;
    frame.SetMarginsOnly(left, right);
    rects[m_column] = m_rect;
    frame.SetColumnRects(rects);
}

void FrameMarginsCmd::Redo()
{
    auto* frame = dynamic_cast<Frame*>(GetSingleObject());
    if (!frame)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_saved = std::make_unique<FrameObjectPosition>(frame, true);
    switch (m_mode) {
    case kColumnRect:
        SetColumnRect(*frame);
        break;
    case kColumns:
        if (m_count > 0)
            frame->SetColumnCount(m_count);
        frame->SetColumnGap(m_gap);
        m_wrapChanged = m_textWraps != frame->GetTextWrap();
        frame->SetTextWrap(m_textWraps);
        break;
    case kVAlign:
        frame->UncomposeText();
        frame->SetVAlignType(m_vAlign);
        break;
    case kInset:
        frame->SetPadding(m_rect);
        Rebuild(*frame);
        break;
    }
    NotifyViews(CmdHint::kShowFeedback);
    if (m_wrapChanged)
        NotifyViews(CmdHint::kWrapChanged);
}

void FrameMarginsCmd::Undo()
{
    auto* frame = dynamic_cast<Frame*>(GetSingleObject());
    if (!frame || !m_saved)
        return;
    NotifyViews(CmdHint::kHideFeedback);
    m_saved->Apply(true);
    if (m_mode == kVAlign)
        frame->UncomposeText();
    else if (m_mode == kInset)
        frame->UncomposeText(); // the restored columns stay where they were
    m_saved.reset();
    NotifyViews(CmdHint::kShowFeedback);
    if (m_wrapChanged)
        NotifyViews(CmdHint::kWrapChanged);
}
