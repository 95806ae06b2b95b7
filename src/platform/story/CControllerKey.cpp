#include "platform/story/CControllerKey.h"

#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CCmdInsertText.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CLayout.h"
#include "platform/story/CSelecter.h"
#include "platform/story/CVHitTest.h"

#include <algorithm>

namespace Story {

Kernel::CPtr<CCmd> CControllerKey::OnChar(CSelection& selection, wchar_t c) const
{
    if (c < 0x20 && c != L'\t')
        return {};
    return Insert(selection, std::wstring(1, c));
}

Kernel::CPtr<CCmd> CControllerKey::Insert(CSelection& selection, std::wstring text) const
{
    CStory* story = selection.GetStory();
    const CSelection::Range range = selection.GetRanges().back();
    if (range.from != range.to)
        return Kernel::CPtr<CCmd>(new CCmdReplaceText(story, &selection, range.from, range.to, std::move(text)));
    return Kernel::CPtr<CCmd>(new CCmdInsertText(story, &selection, range.from, std::move(text)));
}

Kernel::CPtr<CCmd> CControllerKey::OnKey(CSelection& selection, Key key, bool shift, bool ctrl) const
{
    CStory* story = selection.GetStory();
    const CSelection::Range range = selection.GetRanges().back();
    const size_t caret = selection.GetCaret();
    switch (key) {
    case Key::Enter:
        return Insert(selection, std::wstring(1, CStory::kParagraphEnd));
    case Key::Backspace:
    case Key::Delete: {
        if (range.from != range.to)
            return Kernel::CPtr<CCmd>(new CCmdDeleteText(story, &selection, range.from, range.to));
        const bool back = key == Key::Backspace;
        if (back ? caret == 0 : caret >= story->GetLength())
            return {};
        const size_t other = back ? (ctrl ? CSelecter::WordLeft(*story, caret) : caret - 1)
                                  : (ctrl ? CSelecter::WordRight(*story, caret) : caret + 1);
        return Kernel::CPtr<CCmd>(new CCmdDeleteText(story, &selection, std::min(caret, other), std::max(caret, other)));
    }
    default:
        break;
    }
    // A plain arrow on a selected range collapses it to the side it points to.
    if (!shift && range.from != range.to && (key == Key::Left || key == Key::Right) && !ctrl) {
        selection.SetCaret(key == Key::Left ? range.from : range.to);
        return {};
    }
    const size_t target = Target(selection, key, ctrl);
    if (shift) {
        const auto ranges = selection.GetRanges();
        const size_t anchor = caret == ranges.back().to ? ranges.back().from : ranges.back().to;
        selection.SetRange(anchor, target);
    } else {
        selection.SetCaret(target);
    }
    return {};
}

size_t CControllerKey::Target(const CSelection& selection, Key key, bool ctrl) const
{
    const CStory& story = *selection.GetStory();
    const size_t caret = selection.GetCaret();
    const size_t length = story.GetLength();
    switch (key) {
    case Key::Left:
        return ctrl ? CSelecter::WordLeft(story, caret) : (caret > 0 ? caret - 1 : 0);
    case Key::Right:
        return ctrl ? CSelecter::WordRight(story, caret) : std::min(caret + 1, length);
    case Key::Up:
        return ctrl ? CSelecter::PreviousParagraphStart(story, caret) : LineStep(caret, -1);
    case Key::Down:
        return ctrl ? CSelecter::NextParagraphStart(story, caret) : LineStep(caret, 1);
    case Key::Home:
    case Key::End: {
        if (ctrl)
            return key == Key::Home ? 0 : length;
        const CLayPos at = CVHitTest::Locate(m_layout, caret);
        if (!at.IsValid())
            return caret;
        const CLine& line = at.column->GetLines()[at.line];
        if (key == Key::Home)
            return line.start;
        // Before the paragraph end, or before the space the line broke after.
        if (line.endsWithMark)
            return line.end - 1;
        if (line.end < length && line.end > line.start && story.GetText()[line.end - 1] == L' ')
            return line.end - 1;
        return line.end;
    }
    default:
        return caret;
    }
}

size_t CControllerKey::LineStep(size_t caret, int direction) const
{
    const CLayPos at = CVHitTest::Locate(m_layout, caret);
    if (!at.IsValid())
        return caret;
    // The next line in flow order: in the same column, or the nearest one of the next or previous column.
    int column = m_layout.IndexOfColumn(at.column.get());
    long line = long(at.line) + direction;
    while (column >= 0 && size_t(column) < m_layout.GetColumnCount()) {
        const auto& lines = m_layout.GetColumn(size_t(column))->GetLines();
        if (line >= 0 && size_t(line) < lines.size()) {
            return lines[size_t(line)].OffsetAt(at.x);
        }
        column += direction;
        if (column < 0 || size_t(column) >= m_layout.GetColumnCount())
            break;
        const auto& next = m_layout.GetColumn(size_t(column))->GetLines();
        line = direction > 0 ? 0 : long(next.size()) - 1;
    }
    return direction > 0 ? m_layout.GetComposedEnd() : 0;
}

} // namespace Story
