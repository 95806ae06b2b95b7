#include "text/FindReplaceTool.h"

#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdGroup.h"
#include "platform/story/CCmdReplaceText.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/FindGlyphs.h"

#include <unicode/uchar.h>

#include <algorithm>

const wchar_t FindReplaceTool::kNoStories[] = L"There are no stories in your document to search.";
const wchar_t FindReplaceTool::kNoMatches[] = L"No matches were found";
const wchar_t FindReplaceTool::kNoMoreMatches[] = L"No more matches were found";

namespace {

const wchar_t kSoftHyphen = 0x00AD;

// Glyphs that find text passes over: soft hyphens and zero-width joiners.
bool IsIgnorable(wchar_t c)
{
    return c == kSoftHyphen || c == 0x200C || c == 0x200D;
}

bool IsSameCharacter(wchar_t find, wchar_t text, bool ignoreCase)
{
    if (find == text || FindGlyphs::IsQuoteEquivalent(find, text))
        return true;
    return ignoreCase && u_foldCase(UChar32(find), U_FOLD_CASE_DEFAULT) == u_foldCase(UChar32(text), U_FOLD_CASE_DEFAULT);
}

} // namespace

std::wstring FindReplaceTool::ReplaceAllMessage(int count)
{
    if (count == 0)
        return kNoMatches;
    if (count == 1)
        return L"Replaced 1 occurrence";
    return L"Replaced " + std::to_wstring(count) + L" occurrences";
}

FindReplaceTool::~FindReplaceTool() = default;

void FindReplaceTool::Report(const std::wstring& text)
{
    if (m_listener)
        m_listener->ShowMessage(text);
}

bool FindReplaceTool::SetFindText(std::wstring_view text, bool pattern)
{
    m_patternMode = pattern;
    if (text.empty()) {
        m_find.clear();
        m_pattern.Compile({});
        m_formatOnly = true;
        return true;
    }
    m_formatOnly = false;
    if (pattern) {
        std::wstring error;
        if (!m_pattern.Compile(text, &error)) {
            Report(error);
            return false;
        }
        return true;
    }
    return ConvertText(text, m_find, false);
}

bool FindReplaceTool::SetReplaceText(std::wstring_view text, const Story::CGlyphAttsDelta* glyph,
                                     const Story::CParaAttsDelta* para)
{
    const bool withFormat = (glyph && !glyph->IsEmpty()) || (para && !para->IsEmpty());
    m_replaceFormatOnly = text.empty() && withFormat;
    if (m_replaceFormatOnly)
        m_replace.clear();
    else if (!ConvertText(text, m_replace, true))
        return false;
    m_replaceGlyph = glyph ? *glyph : Story::CGlyphAttsDelta();
    m_replacePara = para ? *para : Story::CParaAttsDelta();
    return true;
}

void FindReplaceTool::SetFindFormat(const Story::CGlyphAttsDelta* glyph, const Story::CParaAttsDelta* para,
                                    int conditions)
{
    m_findGlyph = glyph ? *glyph : Story::CGlyphAttsDelta();
    m_findPara = para ? *para : Story::CParaAttsDelta();
    m_findConditions = conditions & (kHyperlinkCondition | kMissingFontCondition);
}

bool FindReplaceTool::ConvertText(std::wstring_view text, std::wstring& glyphs, bool codes)
{
    std::wstring out;
    const auto invalid = [&](const wchar_t* line) {
        Report(L"The string " + std::wstring(text) + L" is invalid :\n" + line);
        return false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // A "^" that ends the text stands for itself.
        if (c != L'^' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const wchar_t code = text[i + 1];
        if (const wchar_t special = FindRegExp::MapSpecialCharacter(code)) {
            out += special;
            ++i;
        } else if (code == L'U' || code == L'G') {
            wchar_t value = 0;
            if (!FindRegExp::ParseUnicodeCode(text, i + 1, value))
                return invalid(L"Error reading a Unicode character code");
            if (code == L'G')  // the engine draws characters, not font glyphs by index
                return invalid(L"Glyph index codes cannot be used in text");
            out += value;
            i += 6;
        } else if (codes && code == L'B' && i + 2 < text.size()
                   && std::wstring_view(L"cfpr").find(text[i + 2]) != std::wstring_view::npos) {
            const wchar_t kind = text[i + 2];
            out += Story::CGlyphBreak::GetCharacter(kind == L'c'   ? Story::CGlyphBreak::kColumn
                                                    : kind == L'f' ? Story::CGlyphBreak::kFrame
                                                    : kind == L'p' ? Story::CGlyphBreak::kPage
                                                                   : Story::CGlyphBreak::kLine);
            i += 2;
        } else if (codes && code == L'.') {
            out += Story::CStory::kParagraphEnd;
            ++i;
        } else if (codes && code == L'h') {
            out += kSoftHyphen;
            ++i;
        } else if (codes && code == L'N') {
            return invalid(L"Page number fields cannot be inserted by Replace");
        } else {
            out += code;
            ++i;
        }
    }
    glyphs = std::move(out);
    return true;
}

bool FindReplaceTool::HasFindFormat(const Story::CStory& story, size_t pos) const
{
    if ((m_findConditions & kHyperlinkCondition) && !FindGlyphs::IsInHyperlink(story, pos))
        return false;
    if ((m_findConditions & kMissingFontCondition) && !FindGlyphs::HasMissingFont(story, pos))
        return false;
    return FindGlyphs::HasFormat(story, pos, &m_findGlyph, &m_findPara);
}

bool FindReplaceTool::SearchRange(int rangeMode, bool backward, Story::CStory& story, size_t from, size_t to,
                                  FindMatch& match)
{
    to = std::min(to, story.GetLength());
    if (from >= to)
        return false;
    if (m_formatOnly)
        return SearchRangeFormat(backward, story, from, to, match);
    if (m_patternMode)
        return SearchRangePattern(rangeMode, backward, story, from, to, match);
    return SearchRangePlain(rangeMode, backward, story, from, to, match);
}

bool FindReplaceTool::SearchRangePattern(int rangeMode, bool backward, Story::CStory& story, size_t from, size_t to,
                                         FindMatch& match)
{
    const size_t limit = rangeMode == kCurrentSelection ? to : story.GetLength();
    const Story::CGlyphAttsDelta* glyph = m_findGlyph.IsEmpty() ? nullptr : &m_findGlyph;
    const Story::CParaAttsDelta* para = m_findPara.IsEmpty() ? nullptr : &m_findPara;
    for (size_t i = 0; i < to - from; ++i) {
        const size_t start = backward ? to - 1 - i : from + i;
        size_t end = 0;
        if (m_pattern.Match(story, start, limit, glyph, para, m_matchCase, m_wholeWord, end) && MeetsConditions(story, start, end)) {
            match = {&story, start, end};
            return true;
        }
    }
    return false;
}

bool FindReplaceTool::MeetsConditions(const Story::CStory& story, size_t from, size_t to) const
{
    if (!m_findConditions)
        return true;
    for (size_t pos = from; pos < to; ++pos)
        if (FindGlyphs::IsCharacter(story, pos) && !HasFindFormat(story, pos))
            return false;
    return true;
}

bool FindReplaceTool::MatchPlainAt(const Story::CStory& story, size_t start, size_t limit, size_t& end) const
{
    const std::wstring& text = story.GetText();
    size_t t = start;
    for (const wchar_t f : m_find) {
        if (IsIgnorable(f))
            continue;
        while (t < limit && IsIgnorable(text[t]))
            ++t;
        if (t >= limit)
            return false;
        if (!FindGlyphs::IsCharacter(story, t) || !IsSameCharacter(f, text[t], !m_matchCase)
            || !HasFindFormat(story, t))
            return false;
        ++t;
    }
    if (m_wholeWord && !FindGlyphs::IsWholeWord(story, start, t))
        return false;
    end = t;
    return t > start;
}

bool FindReplaceTool::SearchRangePlain(int rangeMode, bool backward, Story::CStory& story, size_t from, size_t to,
                                       FindMatch& match)
{
    const std::wstring& text = story.GetText();
    for (size_t i = 0; i < to - from; ++i) {
        const size_t start = backward ? to - 1 - i : from + i;
        size_t limit = to;
        if (rangeMode != kCurrentSelection) {
            // A plain match never crosses a paragraph end.
            limit = text.find(Story::CStory::kParagraphEnd, start);
            if (limit == std::wstring::npos)
                limit = text.size();
        }
        size_t end = 0;
        if (!MatchPlainAt(story, start, limit, end))
            continue;
        size_t begin = start;
        while (!backward && begin < end && IsIgnorable(text[begin]))
            ++begin;
        match = {&story, begin, end};
        return true;
    }
    return false;
}

bool FindReplaceTool::SearchRangeFormat(bool backward, Story::CStory& story, size_t from, size_t to, FindMatch& match)
{
    if (!backward) {
        size_t first = from;
        while (first < to && !HasFindFormat(story, first))
            ++first;
        if (first == to)
            return false;
        size_t last = first;
        while (last + 1 < to && HasFindFormat(story, last + 1))
            ++last;
        match = {&story, first, last + 1};
        return true;
    }
    size_t right = to;
    while (right > from && !HasFindFormat(story, right - 1))
        --right;
    if (right == from)
        return false;
    size_t left = right - 1;
    while (left > from && HasFindFormat(story, left - 1))
        --left;
    // A run that reaches the range end leaves its last glyph, so that the
    // next backward step does not find the same run again.
    match = {&story, left, right == to ? right - 1 : right};
    return true;
}

bool FindReplaceTool::ClipToStartAnchor(const Story::CStory& story, size_t& from, size_t& to) const
{
    if (m_start.GetStory() != &story)
        return false;
    const size_t anchor = m_start.GetOffset();
    if (anchor < from || anchor > to)
        return false;
    if (m_backward)
        from = anchor;
    else
        to = anchor;
    return true;
}

bool FindReplaceTool::BeginSearch()
{
    m_lastCaret.Set(nullptr, 0);
    m_runActive = false;
    if (!m_target)
        return false;
    Story::CSelection* selection = m_target->GetSelection();
    m_stories.clear();
    if (m_rangeMode == kCurrentSelection) {
        if (!selection || selection->IsEmpty())
            return false;
        const auto range = selection->GetRanges().front();
        m_selectionEnd.Set(selection->GetStory(), range.to);
        m_current.Set(selection->GetStory(), range.from);
        m_start.Set(selection->GetStory(), range.from);
        m_stories.emplace_back(selection->GetStory());
    } else {
        if (m_rangeMode == kCurrentStory && selection && selection->GetStory())
            m_stories.emplace_back(selection->GetStory());
        else
            for (Story::CStory* story : m_target->GetStories())
                m_stories.emplace_back(story);
        if (m_stories.empty()) {
            Report(kNoStories);
            return false;
        }
        Story::CStory* story = m_stories.front().get();
        size_t at = 0;
        if (m_rangeMode == kCurrentStory && selection && selection->GetStory()) {
            const auto range = selection->GetRanges().front();
            at = m_backward ? range.from : range.to;
        }
        m_start.Set(story, at);
        m_current.Set(story, at);
    }
    m_runActive = true;
    m_foundInRun = false;
    m_firstStep = true;
    return true;
}

bool FindReplaceTool::FindNextInRun(FindMatch& match)
{
    Story::CStory* story = m_current.GetStory();
    if (!m_runActive || !story)
        return false;
    const size_t pos = m_current.GetOffset();
    if (m_rangeMode == kCurrentSelection)
        return m_selectionEnd.GetStory() == story
               && SearchRange(kCurrentSelection, m_backward, *story, pos, m_selectionEnd.GetOffset(), match);

    size_t from = m_backward ? 0 : pos;
    size_t to = m_backward ? pos : story->GetLength();
    const bool last = !m_firstStep && ClipToStartAnchor(*story, from, to);
    if (SearchRange(m_rangeMode, m_backward, *story, from, to, match))
        return true;
    if (last)
        return false;

    const size_t count = m_stories.size();
    if (count > 1) {
        size_t index = 0;
        while (index < count && m_stories[index].get() != story)
            ++index;
        if (index == count)
            index = 0;
        for (size_t step = 1; step < count; ++step) {
            Story::CStory& other = *m_stories[m_backward ? (index + count - step) % count : (index + step) % count];
            size_t begin = 0, end = other.GetLength();
            const bool holdsAnchor = ClipToStartAnchor(other, begin, end);
            if (SearchRange(m_rangeMode, m_backward, other, begin, end, match))
                return true;
            if (holdsAnchor)
                return false;
        }
    }
    from = m_backward ? pos : 0;
    to = m_backward ? story->GetLength() : pos;
    if (!m_firstStep)
        ClipToStartAnchor(*story, from, to);
    return SearchRange(m_rangeMode, m_backward, *story, from, to, match);
}

bool FindReplaceTool::Show(const FindMatch& match)
{
    if (!m_target || !m_target->ShowRange(match.story, match.from, match.to, m_backward))
        return false;
    m_lastCaret.Set(match.story, m_backward ? match.from : match.to);
    return true;
}

bool FindReplaceTool::FindNext(bool restart, bool& found)
{
    found = false;
    bool begin = restart || !m_runActive;
    if (!m_replaceAllMode && !begin && m_target) {
        Story::CSelection* selection = m_target->GetSelection();
        if (!m_current.GetStory())
            begin = true;
        else if (selection && selection->GetStory() && m_lastCaret.GetStory()) {
            // The user moved the caret since: search from where it is now.
            const auto range = selection->GetRanges().front();
            const size_t caret = m_lastCaret.GetOffset();
            begin = selection->GetStory() != m_lastCaret.GetStory() || (range.from != caret && range.to != caret);
        }
    }
    if (begin && !BeginSearch())
        return false;
    FindMatch match;
    if (!FindNextInRun(match))
        return true;
    m_foundInRun = true;
    m_firstStep = false;
    size_t next = match.from + 1;  // the next match may overlap this one
    if (m_backward)
        next = match.from;
    else if (m_formatOnly || (m_patternMode && m_replaceAllMode))
        next = match.to;
    m_current.Set(match.story, next);
    found = true;
    return Show(match);
}

bool FindReplaceTool::FindFromDialog(bool restart, bool backward)
{
    m_replaceAllMode = false;
    if (SetDirection(backward))
        restart = true;
    bool found = false;
    FindNext(restart, found);
    if (!found && m_listener)
        m_listener->OnNotFound(m_foundInRun);
    return found;
}

bool FindReplaceTool::OnFindCommand(int command)
{
    if (!m_runActive || (command != kFindNextCommand && command != kFindPreviousCommand))
        return true;
    bool found = false;
    if (!SetDirection(command == kFindPreviousCommand)) {
        FindNext(false, found);
        if (!found)  // round again from the caret
            FindNext(true, found);
    } else {
        FindNext(true, found);
    }
    return true;
}

bool FindReplaceTool::SetDirection(bool backward)
{
    if (backward == m_backward)
        return false;
    FindMatch match;
    if (m_target && SelectionIsMatch(match)) {
        const size_t at = backward ? match.from : match.to;
        m_target->ShowRange(match.story, at, at, backward);
        m_lastCaret.Set(match.story, at);
    }
    m_backward = backward;
    return true;
}

bool FindReplaceTool::SelectionIsMatch(FindMatch& match)
{
    Story::CSelection* selection = m_target ? m_target->GetSelection() : nullptr;
    if (!selection || !selection->GetStory())
        return false;
    Story::CStory& story = *selection->GetStory();
    const auto range = selection->GetRanges().front();
    size_t from = range.from, to = range.to;
    const bool positionOnly = m_patternMode && m_pattern.IsPositionOnly();
    if (from == to) {
        if (!positionOnly || to >= story.GetLength())
            return false;
        ++to;
    }
    m_selectionEnd.Set(&story, to);
    const bool wasBackward = m_backward;
    m_backward = false;
    FindMatch found;
    const bool ok = SearchRange(kCurrentSelection, false, story, from, to, found);
    m_backward = wasBackward;
    if (!ok || found.from != range.from || found.to != (positionOnly && range.from == range.to ? range.to : to))
        return false;
    match = found;
    return true;
}

void FindReplaceTool::ReplaceSelection(Story::CCmdGroup& group, FindMatch& range)
{
    Story::CStory* story = range.story;
    if (!m_replaceGlyph.IsEmpty())
        group.AddDo(new Story::CCmdApplyGlyphDelta(story, nullptr, range.from, range.to, m_replaceGlyph));
    if (!m_replacePara.IsEmpty())
        group.AddDo(new Story::CCmdApplyParaDelta(story, nullptr, range.from, range.to, m_replacePara));
    if (!m_replaceFormatOnly) {
        const bool anchorAtBegin = m_start.GetStory() == story && m_start.GetOffset() == range.from;
        if (group.AddDo(new Story::CCmdReplaceText(story, nullptr, range.from, range.to, m_replace)))
            range.to = range.from + m_replace.size();
        if (anchorAtBegin)
            m_start.Set(story, range.from);
    }
    size_t at = m_backward ? range.from : range.to;
    if (m_patternMode && m_pattern.IsPositionOnly()) {
        // A match of no glyph: step past it, or the same place matches again.
        if (m_backward && at > 0)
            --at;
        else if (!m_backward && at < story->GetLength())
            ++at;
    }
    m_current.Set(story, at);
    m_lastCaret.Set(story, at);
}

bool FindReplaceTool::Replace(bool restart)
{
    m_replaceAllMode = false;
    FindMatch match;
    bool replaced = false;
    if (SelectionIsMatch(match)) {
        Kernel::CPtr<Story::CCmdGroup> group(new Story::CCmdGroup(match.story, nullptr, L"Replace"));
        ReplaceSelection(*group, match);
        if (group->GetCount() > 0 && group->Do()) {
            m_target->AddDone(group.get());
            m_target->UpdateStories(true);
            m_target->ShowRange(match.story, m_current.GetOffset(), m_current.GetOffset(), false);
            replaced = true;
        }
    }
    bool found = false;
    FindNext(restart, found);
    if (!found) {
        if (replaced)
            m_target->ShowRange(match.story, match.from, match.to, false);
        if (m_listener)
            m_listener->OnNotFound(m_foundInRun);
    }
    return found;
}

int FindReplaceTool::ReplaceAll()
{
    m_backward = false;
    m_replaceAllMode = true;
    if (!m_target || !m_target->GetSelection()) {
        m_replaceAllMode = false;
        return 0;
    }
    int count = 0;
    Kernel::CPtr<Story::CCmdGroup> group;
    FindMatch match, last;
    if (BeginSearch()) {
        group.reset(new Story::CCmdGroup(m_current.GetStory(), nullptr, L"Replace All"));
        while (FindNextInRun(match)) {
            ++count;
            m_foundInRun = true;
            // The start anchor goes back to a replacement's begin, so the run
            // stays clipped at it: an unclipped step after a match at the
            // anchor would find the replacement again.
            m_firstStep = false;
            last = match;
            ReplaceSelection(*group, match);
        }
    }
    if (count > 0) {
        m_target->ShowRange(last.story, last.from, last.from, false);
        if (group->GetCount() > 0 && group->Do())
            m_target->AddDone(group.get());
        m_target->UpdateStories(false);
    }
    if (m_listener)
        m_listener->OnReplaceAllDone(count);
    m_replaceAllMode = false;
    return count;
}

std::vector<FindMatch> FindReplaceTool::SelectAll()
{
    m_replaceAllMode = false;
    m_backward = false;
    std::vector<FindMatch> matches;
    if (!BeginSearch())
        return matches;
    FindMatch match;
    while (FindNextInRun(match)) {
        matches.push_back(match);
        m_current.Set(match.story, match.to == match.from ? match.to + 1 : match.to);
        m_foundInRun = true;
        m_firstStep = false;
        // A match over the start anchor ends the run.
        if (m_start.GetStory() == match.story && match.from < m_start.GetOffset() && m_start.GetOffset() < match.to)
            break;
    }
    if (matches.empty() && m_listener)
        m_listener->OnNotFound(false);
    return matches;
}

void FindReplaceTool::ResetPositions()
{
    m_stories.clear();
    m_runActive = false;
    m_start.Set(nullptr, 0);
    m_current.Set(nullptr, 0);
    m_selectionEnd.Set(nullptr, 0);
    m_lastCaret.Set(nullptr, 0);
}
