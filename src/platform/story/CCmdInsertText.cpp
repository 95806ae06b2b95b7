#include "platform/story/CCmdInsertText.h"

#include <algorithm>

namespace Story {

CCmdInsertText::CCmdInsertText(CStory* story, CSelection* selection, size_t pos, std::wstring text)
    : CCmd(story, selection), m_pos(pos), m_text(std::move(text))
{
}

bool CCmdInsertText::Apply()
{
    const size_t before = GetStory()->GetLength();
    if (!GetStory()->InsertText(m_pos, m_text))
        return false;
    m_length = GetStory()->GetLength() - before;
    SetSelectionAfter(m_pos + m_length, m_pos + m_length);
    return true;
}

bool CCmdInsertText::Unapply()
{
    m_piece = GetStory()->Copy(m_pos, m_pos + m_length);
    return GetStory()->DeleteText(m_pos, m_pos + m_length);
}

bool CCmdInsertText::Reapply()
{
    return GetStory()->Insert(m_pos, m_piece);
}

bool CCmdInsertText::CanMerge(const CCmd& next) const
{
    const auto* insert = dynamic_cast<const CCmdInsertText*>(&next);
    if (!insert || insert->GetStory() != GetStory() || insert->m_pos != m_pos + m_length)
        return false;
    // A paragraph end closes the step.
    const std::wstring& text = GetStory()->GetText();
    auto isEnd = [](wchar_t c) { return c == CStory::kParagraphEnd || c == L'\r'; };
    return std::none_of(text.begin() + long(m_pos), text.begin() + long(m_pos + m_length), isEnd)
           && std::none_of(insert->m_text.begin(), insert->m_text.end(), isEnd);
}

void CCmdInsertText::TakeIn(const CCmd& next)
{
    const auto& insert = static_cast<const CCmdInsertText&>(next);
    m_text += insert.m_text;
    m_length += insert.m_length;
}

} // namespace Story
