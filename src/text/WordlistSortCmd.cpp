#include "text/WordlistSortCmd.h"

#include "platform/story/CGlyphField.h"
#include "platform/story/CGlyphPlaceHolder.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cwctype>
#include <memory>
#include <numeric>

namespace {

std::wstring Trim(const std::wstring& s)
{
    size_t a = 0, b = s.size();
    while (a < b && std::iswspace(s[a]))
        ++a;
    while (b > a && std::iswspace(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

bool SameText(const std::wstring& a, const std::wstring& b, bool ignoreCase)
{
    if (!ignoreCase)
        return a == b;
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

icu::UnicodeString ToIcu(const std::wstring& s)
{
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(s.data()), int32_t(s.size()));
}

// A paragraph's text as shown: fields by their text, other objects left out.
std::wstring ShownText(const Story::CStory& story, size_t from, size_t to)
{
    std::wstring text;
    for (size_t i = from; i < to; ++i) {
        const wchar_t c = story.GetText()[i];
        if (c != Story::CGlyphPlaceHolder::kCharacter) {
            text.push_back(c);
        } else if (const auto* field = dynamic_cast<const Story::CGlyphField*>(story.GetPlaceHolder(i))) {
            text += field->Expand();
        }
    }
    return text;
}

} // namespace

WordlistSortCmd::WordlistSortCmd(Story::CStory* story, Story::CSelection* selection, size_t from, size_t to,
                                 int flags, const std::wstring& customOrder)
    : CCmd(story, selection), m_from(std::min(from, to)), m_to(std::max(from, to)), m_flags(flags)
{
    size_t start = 0;
    while (start <= customOrder.size() && !customOrder.empty()) {
        const size_t comma = std::min(customOrder.find(L',', start), customOrder.size());
        m_order.push_back(Trim(customOrder.substr(start, comma - start)));
        start = comma + 1;
    }
}

bool WordlistSortCmd::IsNumber(const std::wstring& text)
{
    if (text.empty())
        return false;
    int stops = 0;
    for (wchar_t c : text)
        if (c == L'.' ? ++stops > 1 : !(std::iswdigit(c) || std::iswspace(c)))
            return false;
    return true;
}

int WordlistSortCmd::CompareText(const std::wstring& a, const std::wstring& b) const
{
    if ((m_flags & kNumbers) && IsNumber(a) && IsNumber(b)) {
        const long long x = std::wcstoll(a.c_str(), nullptr, 10), y = std::wcstoll(b.c_str(), nullptr, 10);
        if (x != y)
            return x < y ? -1 : 1;
    }
    const auto position = [&](const std::wstring& s) {
        for (size_t i = 0; i < m_order.size(); ++i)
            if (SameText(s, m_order[i], m_flags & kIgnoreCase))
                return int(i);
        return -1;
    };
    const int pa = position(a), pb = position(b);
    if (pa >= 0 && pb >= 0)
        return pa - pb;
    if (pa >= 0 || pb >= 0)
        return pa >= 0 ? -1 : 1;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getDefault(), status));
    if (U_FAILURE(status) || !collator)
        return a.compare(b);
    collator->setStrength((m_flags & kIgnoreCase) ? icu::Collator::SECONDARY : icu::Collator::TERTIARY);
    return int(collator->compare(ToIcu(a), ToIcu(b), status));
}

bool WordlistSortCmd::Apply()
{
    Story::CStory& story = *GetStory();
    const auto& paragraphs = story.GetParagraphs();
    const bool whole = m_from == m_to;
    const size_t first = whole ? 0 : story.ParagraphIndex(m_from);
    const size_t last = whole ? paragraphs.size() - 1 : story.ParagraphIndex(m_to - 1);
    if (first >= last)
        return true;  // one paragraph is sorted already
    // Each paragraph without its end; the ends stay where they are.
    struct Para {
        size_t from, to;
        std::wstring shown;
    };
    std::vector<Para> paras;
    for (size_t k = first; k <= last; ++k) {
        const size_t from = paragraphs[k].start;
        size_t to = k + 1 < paragraphs.size() ? paragraphs[k + 1].start - 1 : story.GetLength();
        paras.push_back({from, to, ShownText(story, from, to)});
    }
    std::vector<size_t> order(paras.size());
    std::iota(order.begin(), order.end(), 0);
    const bool ascending = m_flags & kAscending;
    std::sort(order.begin(), order.end(), [&](size_t x, size_t y) {
        const int c = CompareText(paras[x].shown, paras[y].shown);
        return ascending ? c < 0 : c > 0;
    });

    m_start = paras.front().from;
    m_end = paras.back().to;
    m_before = story.Copy(m_start, m_end);
    m_beforeState = story.GetAttsState();
    // The sorted paragraphs as one piece, joined by paragraph ends.
    Story::CStory::Fragment sorted;
    std::vector<Kernel::CPtr<const Story::CParaAttsDelta>> paraAtts;
    for (size_t i = 0; i < order.size(); ++i) {
        const Para& p = paras[order[i]];
        if (i > 0)
            sorted.text.push_back(Story::CStory::kParagraphEnd);  // carries the run before it
        const Story::CStory::Fragment piece = story.Copy(p.from, p.to);
        const size_t offset = sorted.text.size();
        sorted.text += piece.text;
        for (const auto& run : piece.runs)
            if (run.start < piece.text.size())
                sorted.runs.push_back({offset + run.start, run.atts});
        for (const auto& [at, object] : piece.objects)
            sorted.objects.emplace_back(offset + at, object);
        paraAtts.push_back(m_beforeState.paraAtts[first + order[i]]);
    }
    if (!story.DeleteText(m_start, m_end) || !story.Insert(m_start, sorted))
        return false;
    Story::CStory::AttsState state = story.GetAttsState();
    for (size_t i = 0; i < paraAtts.size() && first + i < state.paraAtts.size(); ++i)
        state.paraAtts[first + i] = paraAtts[i];
    story.RestoreAttsState(state);
    m_former = order;
    SetSelectionAfter(m_start, m_end);
    return true;
}

bool WordlistSortCmd::Unapply()
{
    if (m_former.empty())
        return true;
    Story::CStory& story = *GetStory();
    if (!story.DeleteText(m_start, m_end) || !story.Insert(m_start, m_before))
        return false;
    story.RestoreAttsState(m_beforeState);
    m_former.clear();
    SetSelectionAfter(m_start, m_end);
    return true;
}
