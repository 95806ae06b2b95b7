#include "platform/story/CCmdChangeCase.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace Story {

namespace {

wchar_t LowerChar(wchar_t c)
{
    return wchar_t(u_tolower(UChar32(c)));
}

wchar_t UpperChar(wchar_t c)
{
    return wchar_t(u_toupper(UChar32(c)));
}

bool IsCaseWordCharacter(wchar_t c)
{
    return u_isalnum(UChar32(c)) || c == L'\'';
}

bool EndsSentence(wchar_t c)
{
    return c == L'.' || c == L'!' || c == L'?' || c == CStory::kParagraphEnd;
}

} // namespace

CCmdChangeCase::CCmdChangeCase(CStory* story, CSelection* selection, size_t from, size_t to, Type type)
    : CCmd(story, selection), m_from(std::min(from, to)), m_to(std::max(from, to)), m_type(type)
{
}

std::wstring CCmdChangeCase::Convert(const CStory& story) const
{
    std::wstring text = story.GetText().substr(m_from, m_to - m_from);
    switch (m_type) {
    case kLower:
        std::transform(text.begin(), text.end(), text.begin(), LowerChar);
        break;
    case kUpper:
        std::transform(text.begin(), text.end(), text.begin(), UpperChar);
        break;
    case kToggle:
        for (wchar_t& c : text)
            c = u_isupper(UChar32(c)) ? LowerChar(c) : UpperChar(c);
        break;
    case kSentence: {
        bool start = true;
        for (wchar_t& c : text) {
            if (u_isalpha(UChar32(c))) {
                c = start ? UpperChar(c) : LowerChar(c);
                start = false;
            } else if (EndsSentence(c)) {
                start = true;
            }
        }
        break;
    }
    case kTitle: {
        bool firstWord = true;
        for (size_t i = 0; i < text.size();) {
            if (!IsCaseWordCharacter(text[i])) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < text.size() && IsCaseWordCharacter(text[end]))
                ++end;
            std::wstring word = text.substr(i, end - i);
            std::transform(word.begin(), word.end(), word.begin(), LowerChar);
            const bool exception = !firstWord && IsTitleCaseException(word, *story.GetGlyphAtts(m_from + i));
            if (!exception)
                word[0] = UpperChar(word[0]);
            std::copy(word.begin(), word.end(), text.begin() + i);
            firstWord = false;
            i = end;
        }
        break;
    }
    }
    return text;
}

bool CCmdChangeCase::Apply()
{
    CStory& story = *GetStory();
    if (m_to > story.GetLength() || m_from == m_to)
        return false;
    m_piece = story.Copy(m_from, m_to);
    CStory::Fragment changed = m_piece;
    changed.text = Convert(story);
    if (!story.DeleteText(m_from, m_to) || !story.Insert(m_from, changed))
        return false;
    SetSelectionAfter(m_from, m_to);
    return true;
}

bool CCmdChangeCase::Unapply()
{
    CStory& story = *GetStory();
    return story.DeleteText(m_from, m_to) && story.Insert(m_from, m_piece);
}

} // namespace Story
