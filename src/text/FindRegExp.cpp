#include "text/FindRegExp.h"

#include "platform/story/CStory.h"
#include "text/FindGlyphs.h"

#include <unicode/uchar.h>

namespace {

const wchar_t kInvalid[] = L"The regular expression %s is invalid :";
const wchar_t kUnendedRange[] = L"A range was started with [ and not ended with ]";
const wchar_t kEmptyRange[] = L"No characters specified between the range delimiters [ and ]";
const wchar_t kBadRange[] = L"A range of characters between [ and ] was specified incorrectly";
const wchar_t kLoneEscape[] = L"The escape character must be followed by another character";
const wchar_t kLoneRepeat[] = L"The repeat character %c must be preceded by another character";
const wchar_t kLoneCaret[] = L"The special character ^ must be followed by another character";
const wchar_t kBadBreak[] = L"The break specifier ^B was not followed by a valid character";
const wchar_t kBadField[] = L"The field specifier ^F was not followed by a valid character";
const wchar_t kBadMark[] = L"The mark specifier ^M was not followed by a valid character";
const wchar_t kBadCode[] = L"Error reading a Unicode character code";

std::wstring Replace(std::wstring text, std::wstring_view marker, std::wstring_view by)
{
    const size_t at = text.find(marker);
    if (at != std::wstring::npos)
        text.replace(at, marker.size(), by);
    return text;
}

bool IsHex(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f') || (c >= L'A' && c <= L'F');
}

int GlyphKindOf(wchar_t group, wchar_t letter)
{
    using namespace FindGlyphs;
    struct Code {
        wchar_t group, letter;
        int kind;
    };
    static const Code codes[] = {
        {L'B', L'c', kColumnBreak},      {L'B', L'f', kFrameBreak},       {L'B', L'p', kPageBreak},
        {L'B', L'r', kLineBreak},        {L'F', L'c', kCrossReference},   {L'F', L'd', kDateTimeField},
        {L'F', L'm', kMergeField},       {L'F', L'n', kPageNumberField},  {L'F', L'p', kPageInfoField},
        {L'F', L's', kSiteInfoField},    {L'F', L'u', kUserDetailsField}, {L'F', L'v', kVariableField},
        {L'F', L'w', kWizardStringField}, {L'M', L'a', kAnchor},          {L'M', L'i', kIndexMark},
        {L'M', L'n', kNote},
    };
    for (const Code& code : codes)
        if (code.group == group && code.letter == letter)
            return code.kind;
    return 0;
}

} // namespace

wchar_t FindRegExp::MapSpecialCharacter(wchar_t letter)
{
    switch (letter) {
    case L't': return 0x0009;
    case L's': return 0x00A0;
    case L'-': return 0x2011;
    case L'8': return 0x2022;
    case L'c': return 0x00A9;
    case L'r': return 0x00AE;
    case L'k': return 0x2122;
    case L'm': return 0x2003;
    case L'n': return 0x2002;
    case L'z': return 0x200B;
    case L'u': return 0x2013;
    case L'v': return 0x2014;
    case L'd': return 0x2020;
    default: return 0;
    }
}

bool FindRegExp::ParseUnicodeCode(std::wstring_view text, size_t at, wchar_t& code)
{
    if (at + 6 > text.size() || text[at + 1] != L'+')
        return false;
    unsigned value = 0;
    for (size_t i = at + 2; i < at + 6; ++i) {
        if (!IsHex(text[i]))
            return false;
        const wchar_t c = text[i];
        value = value * 16 + unsigned(c <= L'9' ? c - L'0' : (c | 0x20) - L'a' + 10);
    }
    code = wchar_t(value);
    return true;
}

bool FindRegExp::Compile(std::wstring_view pattern, std::wstring* error)
{
    m_elements.clear();
    const size_t n = pattern.size();
    auto fail = [&](std::wstring line) {
        if (error)
            *error = Replace(kInvalid, L"%s", pattern) + L"\n" + line;
        return false;
    };
    auto set = [](std::initializer_list<std::pair<wchar_t, wchar_t>> ranges) {
        Element e;
        e.kind = kSet;
        e.ranges = ranges;
        return e;
    };
    size_t i = 0;
    while (i < n) {
        Element e;
        const wchar_t c = pattern[i];
        if (c == L'[') {
            if (i + 1 >= n)
                return fail(kUnendedRange);
            e.kind = kSet;
            ++i;
            if (pattern[i] == L'!') {
                e.negated = true;
                ++i;
            }
            for (;;) {
                if (i >= n)
                    return fail(kUnendedRange);
                if (pattern[i] == L']') {
                    ++i;
                    if (e.ranges.empty())
                        return fail(kEmptyRange);
                    break;
                }
                if (pattern[i] == L'\\') {
                    if (++i >= n)
                        return fail(kLoneEscape);
                }
                const wchar_t low = pattern[i++];
                wchar_t high = low;
                if (i < n && pattern[i] == L'-') {
                    if (++i >= n)
                        return fail(kUnendedRange);
                    if (pattern[i] == L']') {
                        if (++i >= n)
                            return fail(kBadRange);
                    }
                    if (pattern[i] == L'\\') {
                        if (++i >= n)
                            return fail(kLoneEscape);
                    }
                    high = pattern[i++];
                }
                e.ranges.emplace_back(low, high);
            }
        } else if (c == L'.') {
            e = set({{0x0000, 0xFFFF}});
            ++i;
        } else if (c == L'*' || c == L'+') {
            return fail(Replace(kLoneRepeat, L"%c", std::wstring(1, c)));
        } else if (c == L'^') {
            if (i + 1 >= n)
                return fail(kLoneCaret);
            const wchar_t code = pattern[i + 1];
            i += 2;
            if (const wchar_t special = MapSpecialCharacter(code)) {
                e.code = special;
            } else if (code == L'#') {
                e = set({{L'0', L'9'}});
            } else if (code == L'1') {
                e = set({{L'a', L'z'}, {L'A', L'Z'}, {L'0', L'9'}});
            } else if (code == L'a') {
                e = set({{L'a', L'z'}, {L'A', L'Z'}});
            } else if (code == L'$' || code == L'.' || code == L'<' || code == L'>') {
                e.kind = kPosition;
                e.positionMask = code == L'$'   ? FindGlyphs::kParagraphStart
                                 : code == L'.' ? FindGlyphs::kParagraphEnd
                                 : code == L'<' ? FindGlyphs::kWordStart
                                                : FindGlyphs::kWordEnd;
            } else if (code == L'p') {
                e.kind = kPunctuation;
            } else if (code == L'w') {
                e.kind = kWhiteSpace;
            } else if (code == L'g') {
                e.kind = kGlyph;
                e.glyphKind = FindGlyphs::kObject;
            } else if (code == L'B' || code == L'F' || code == L'M') {
                const int kind = i < n ? GlyphKindOf(code, pattern[i]) : 0;
                if (!kind)
                    return fail(code == L'B' ? kBadBreak : code == L'F' ? kBadField : kBadMark);
                ++i;
                e.kind = kGlyph;
                e.glyphKind = kind;
            } else if (code == L'U' || code == L'G') {
                wchar_t value = 0;
                if (!ParseUnicodeCode(pattern, i - 1, value))
                    return fail(kBadCode);
                i += 5;
                e.code = value;
                if (code == L'G') {
                    e.kind = kGlyph;
                    e.glyphKind = FindGlyphs::kGlyphIndex;
                }
            } else {
                e.code = code;
            }
        } else if (c == L'\\') {
            if (i + 1 >= n)
                return fail(kLoneEscape);
            e.code = pattern[i + 1];
            i += 2;
        } else {
            e.code = c;
            ++i;
        }

        if (i < n && pattern[i] == L'*') {
            e.repeat = true;
            m_elements.push_back(e);
            ++i;
        } else if (i < n && pattern[i] == L'+') {
            m_elements.push_back(e);
            e.repeat = true;
            m_elements.push_back(e);
            ++i;
        } else {
            m_elements.push_back(e);
        }
    }
    return true;
}

bool FindRegExp::IsPositionOnly() const
{
    for (const Element& e : m_elements)
        if (e.kind != kPosition
            || !(e.positionMask & (FindGlyphs::kParagraphStart | FindGlyphs::kWordStart | FindGlyphs::kWordEnd)))
            return false;
    return true;
}

bool FindRegExp::Advance()
{
    for (Element& e : m_elements) {
        e.active = e.next;
        e.next = false;
    }
    // A repeating element may match no glyph: the one after it may start at once.
    for (size_t i = 1; i < m_elements.size(); ++i)
        if (m_elements[i - 1].active && m_elements[i - 1].repeat)
            m_elements[i].active = true;
    return !m_elements.empty() && m_elements.back().active && m_elements.back().repeat;
}

bool FindRegExp::CompareCharacter(const Element& e, wchar_t c, bool matchCase) const
{
    const bool ignoreCase = !matchCase && u_isalpha(UChar32(c));
    const wchar_t lower = wchar_t(u_tolower(UChar32(c)));
    const wchar_t upper = wchar_t(u_toupper(UChar32(c)));
    switch (e.kind) {
    case kCharacter:
        if (FindGlyphs::IsQuoteEquivalent(e.code, c))
            return true;
        return ignoreCase ? (lower == e.code || upper == e.code) : c == e.code;
    case kSet: {
        auto in = [&](wchar_t x) {
            for (const auto& [low, high] : e.ranges)
                if (low <= x && x <= high)
                    return true;
            return false;
        };
        const bool found = ignoreCase ? (in(lower) || in(upper)) : in(c);
        return found != e.negated;
    }
    case kPunctuation: return u_ispunct(UChar32(c));
    case kWhiteSpace: return u_isUWhiteSpace(UChar32(c)) || c == L'\t';
    default: return false;
    }
}

bool FindRegExp::Match(const Story::CStory& story, size_t start, size_t limit,
                       const Story::CGlyphAttsDelta* glyphFormat, const Story::CParaAttsDelta* paraFormat,
                       bool matchCase, bool wholeWord, size_t& end)
{
    if (m_elements.empty())
        return false;
    for (Element& e : m_elements)
        e.active = e.next = false;
    m_elements.front().next = true;
    Advance();

    const std::wstring& text = story.GetText();
    limit = std::min(limit, text.size());
    bool found = false;
    for (size_t pos = start; pos < limit; ++pos) {
        const bool character = FindGlyphs::IsCharacter(story, pos);
        const wchar_t c = text[pos];
        int formatKnown = -1;  // worked out once per glyph, when an element asks
        auto hasFormat = [&] {
            if (formatKnown < 0)
                formatKnown = FindGlyphs::HasFormat(story, pos, glyphFormat, paraFormat) ? 1 : 0;
            return formatKnown == 1;
        };
        bool previousConsumed = false;
        bool previousPositionPassed = false;
        bool onlyZeroWidth = true;
        bool tried = false;
        for (Element& e : m_elements) {
            if (previousConsumed) {
                e.next = true;
                previousConsumed = false;
            }
            if (!e.active && !previousPositionPassed)
                continue;
            previousPositionPassed = false;
            tried = true;
            const bool formatted = e.kind <= kWhiteSpace || (e.kind == kGlyph && FindGlyphs::IsFormatted(e.glyphKind));
            if (formatted && !hasFormat())
                continue;
            if (e.kind == kGlyph) {
                bool matches = FindGlyphs::IsOfKind(story, pos, e.glyphKind);
                if (matches) {
                    previousConsumed = true;
                    onlyZeroWidth = false;
                    if (e.repeat)
                        e.next = true;
                }
            } else if (e.kind == kPosition) {
                previousPositionPassed = (e.positionMask & FindGlyphs::GetPositionFlags(story, pos)) != 0;
                if (previousPositionPassed
                    && !(e.positionMask
                         & (FindGlyphs::kParagraphStart | FindGlyphs::kWordStart | FindGlyphs::kWordEnd)))
                    onlyZeroWidth = false;  // a paragraph-end test takes the paragraph end
            } else if (character) {
                if (CompareCharacter(e, c, matchCase)) {
                    previousConsumed = true;
                    onlyZeroWidth = false;
                    if (e.repeat || e.kind == kWhiteSpace)
                        e.next = true;
                }
            } else if (!FindGlyphs::IsParagraphEnd(story, pos) && pos != start) {
                // A field, note, break or object inside a match is passed over.
                e.next = true;
            }
        }
        if (!tried)
            break;
        const bool lastTookIt = previousConsumed || previousPositionPassed;
        const bool lastRepeats = Advance();
        bool satisfied = lastTookIt || lastRepeats;
        if (satisfied && wholeWord)
            satisfied = FindGlyphs::IsWholeWord(story, start, pos + 1);
        if (satisfied) {
            end = onlyZeroWidth ? pos : pos + 1;
            found = true;
        }
    }
    return found;
}
