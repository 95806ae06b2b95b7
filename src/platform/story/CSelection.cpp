#include "platform/story/CSelection.h"

#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CLogPos.h"
#include "platform/story/CSelecter.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <cwctype>
#include <memory>

namespace Story {

namespace {

// Values the changes in the list all set alike; the others, when set by
// any, are varying. Object attributes compare by their equality.
template <class Delta>
Delta Common(const std::vector<const Delta*>& changes, std::set<int>* varying)
{
    Delta common;
    if (changes.empty())
        return common;
    std::set<int> numbers;
    std::set<int> objects;
    for (const Delta* change : changes) {
        for (const auto& [number, value] : change->GetValues())
            numbers.insert(number);
        for (const auto& [number, att] : change->GetAtts())
            objects.insert(number);
    }
    for (int number : numbers) {
        const CVariant* first = changes.front()->Get(number);
        bool same = first != nullptr;
        for (const Delta* change : changes) {
            const CVariant* v = change->Get(number);
            same = same && v && v->GetType() == first->GetType() && v->ToString() == first->ToString();
        }
        if (same)
            common.Add(number, *first);
        else if (varying)
            varying->insert(number);
    }
    for (int number : objects) {
        const CAtt* first = changes.front()->GetAtt(number);
        bool same = first != nullptr;
        for (const Delta* change : changes) {
            const CAtt* att = change->GetAtt(number);
            same = same && att && att->IsEqual(*first);
        }
        if (same)
            common.AddAtt(number, first);
        else if (varying)
            varying->insert(number);
    }
    const std::wstring& style = changes.front()->GetStyleName();
    if (std::all_of(changes.begin(), changes.end(), [&](const Delta* d) { return d->GetStyleName() == style; }))
        common.SetStyleName(style);
    return common;
}

} // namespace

CSelection::CSelection(CStory* story) : m_story(story)
{
    SetCaret(0);
}

void CSelection::SetCaret(size_t offset)
{
    SetRange(offset, offset);
}

size_t CSelection::GetCaret() const
{
    return m_ranges.back().end.GetOffset();
}

void CSelection::SetRange(size_t from, size_t to)
{
    m_ranges.clear();
    FastAddRange(from, to);
}

void CSelection::FastAddRange(size_t from, size_t to)
{
    m_ranges.push_back({CAnchorPos(m_story.get(), from), CAnchorPos(m_story.get(), to)});
}

bool CSelection::RemoveRangeAt(size_t offset)
{
    if (m_ranges.size() < 2)
        return false;
    for (auto it = m_ranges.begin(); it != m_ranges.end(); ++it) {
        const size_t from = std::min(it->start.GetOffset(), it->end.GetOffset());
        const size_t to = std::max(it->start.GetOffset(), it->end.GetOffset());
        if (from <= offset && offset < to) {
            m_ranges.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<CSelection::Range> CSelection::GetRanges() const
{
    std::vector<Range> ranges;
    for (const Anchored& r : m_ranges)
        ranges.push_back({std::min(r.start.GetOffset(), r.end.GetOffset()),
                          std::max(r.start.GetOffset(), r.end.GetOffset())});
    return ranges;
}

bool CSelection::IsEmpty() const
{
    for (const Range& r : GetRanges())
        if (r.from != r.to)
            return false;
    return true;
}

CSelection::Range CSelection::WordAt(size_t offset) const
{
    const CSelecter::Span word = CSelecter::WordAt(*m_story, offset);
    return {word.from, word.to};
}

void CSelection::Select(size_t offset, Unit unit, bool extend)
{
    offset = std::min(offset, m_story->GetLength());
    Range range{offset, offset};
    if (unit == kWord) {
        range = WordAt(offset);
    } else if (unit == kParagraph) {
        const auto& paragraphs = m_story->GetParagraphs();
        const size_t p = m_story->ParagraphIndex(offset);
        range = {paragraphs[p].start, p + 1 < paragraphs.size() ? paragraphs[p + 1].start : m_story->GetLength()};
    }
    if (!extend) {
        SetRange(range.from, range.to);
        return;
    }
    const size_t anchor = m_ranges.back().start.GetOffset();
    SetRange(anchor, offset < anchor ? range.from : range.to);
}

std::wstring CSelection::GetCurrentWord() const
{
    const Range word = WordAt(GetCaret());
    std::wstring text = m_story->GetText().substr(word.from, word.to - word.from);
    const bool isWord = std::any_of(text.begin(), text.end(), [](wchar_t c) { return std::iswalnum(c); });
    return isWord ? text : std::wstring();
}

bool CSelection::IsParagraph() const
{
    for (const Range& r : GetRanges()) {
        const CLogPos from(m_story.get(), r.from);
        const CLogPos to(m_story.get(), r.to);
        if (r.from == r.to || !from.IsParagraphStart() || !(to.IsParagraphStart() || r.to == m_story->GetLength()))
            return false;
    }
    return true;
}

std::vector<size_t> CSelection::GetParagraphs() const
{
    std::set<size_t> indexes;
    for (const Range& r : GetRanges()) {
        const size_t last = m_story->ParagraphIndex(r.to > r.from ? r.to - 1 : r.from);
        for (size_t p = m_story->ParagraphIndex(r.from); p <= last; ++p)
            indexes.insert(p);
    }
    return {indexes.begin(), indexes.end()};
}

CGlyphAttsDelta CSelection::GetGlyphAtts(std::set<int>* varying) const
{
    std::vector<Kernel::CPtr<const CGlyphAttsDelta>> held;
    for (const Range& r : GetRanges()) {
        if (r.from == r.to) {
            // The caret takes the glyph before it, as typed text would.
            held.push_back(m_story->GetGlyphAtts(r.from > 0 ? r.from - 1 : 0));
            continue;
        }
        const auto& runs = m_story->GetGlyphRuns();
        for (size_t i = 0; i < runs.size(); ++i) {
            const size_t end = i + 1 < runs.size() ? runs[i + 1].start : m_story->GetLength();
            if (runs[i].start < r.to && end > r.from)
                held.push_back(runs[i].atts);
        }
    }
    std::vector<const CGlyphAttsDelta*> changes;
    for (const auto& h : held)
        changes.push_back(h.get());
    return Common(changes, varying);
}

CParaAttsDelta CSelection::GetParaAtts(std::set<int>* varying) const
{
    std::vector<const CParaAttsDelta*> changes;
    for (size_t p : GetParagraphs())
        changes.push_back(m_story->GetParagraphs()[p].atts.get());
    return Common(changes, varying);
}

bool CSelection::GetLayoutBounds(O2DDblRect& bounds) const
{
    bool any = false;
    const auto add = [&](const O2DDblRect& box) {
        if (!any)
            bounds = box;
        bounds = O2DDblRect(std::min(bounds.left, box.left), std::min(bounds.top, box.top),
                            std::max(bounds.right, box.right), std::max(bounds.bottom, box.bottom));
        any = true;
    };
    if (!m_story)
        return false;
    for (const Range& range : GetRanges()) {
        if (range.from == range.to)
            continue;
        for (size_t l = 0; l < m_story->GetLayoutCount(); ++l)
            for (size_t c = 0; c < m_story->GetLayout(l)->GetColumnCount(); ++c)
                for (const CLine& line : m_story->GetLayout(l)->GetColumn(c)->GetLines()) {
                    O2DDblRect box;
                    if (line.GetRangeBox(range.from, range.to, box))
                        add(box);
                }
    }
    return any;
}

} // namespace Story
