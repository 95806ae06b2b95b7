#include "objects/text/FrameObjectPosition.h"

#include "objects/text/Frame.h"

#include <cstdlib>

FrameObjectPosition::FrameObjectPosition(Frame* frame, bool withAppearance)
    : ObjectPosition(frame, withAppearance), m_frame(frame)
{
    if (!withAppearance)
        return;
    m_columnCount = frame->GetColumnCount();
    m_gap = frame->GetColumnGap();
    m_textWrap = frame->GetTextWrap();
    m_vAlign = frame->GetVAlignType();
    m_padding = frame->GetPadding();
    m_columns = frame->GetColumnRects();
}

void FrameObjectPosition::Apply(bool refresh)
{
    ObjectPosition::Apply(refresh);
    if (!HasAppearance())
        return;
    m_frame->SetColumnCount(m_columnCount);
    m_frame->SetColumnGap(m_gap);
    m_frame->SetTextWrap(m_textWrap);
    m_frame->SetVAlignType(m_vAlign);
    m_frame->SetPadding(m_padding);
    m_frame->SetColumnRects(m_columns);
    if (m_columns.empty())
        return;
    // The margins follow from where the outer columns stand.
    const int32_t width = m_frame->GetObjectSize().cx;
    const bool rtl = m_columns.size() > 1 && m_columns.front().left > m_columns.back().left;
    const CRect& leftmost = rtl ? m_columns.back() : m_columns.front();
    const CRect& rightmost = rtl ? m_columns.front() : m_columns.back();
    const int32_t left = width < 0 ? leftmost.left - width : leftmost.left;
    const int32_t right = width < 0 ? std::abs(rightmost.right) : width - rightmost.right;
    // Set without laying the columns out again: they stand where they were.
    m_frame->SetMarginsOnly(left, right);
}
