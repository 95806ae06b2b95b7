#include "platform/story/CCmdReplaceText.h"

#include <algorithm>

namespace Story {

CCmdReplaceText::CCmdReplaceText(CStory* story, CSelection* selection, size_t from, size_t to, std::wstring text)
    : CCmd(story, selection), m_from(std::min(from, to)), m_to(std::max(from, to)), m_text(std::move(text))
{
}

bool CCmdReplaceText::Apply()
{
    CStory& story = *GetStory();
    if (m_to > story.GetLength())
        return false;
    m_piece = story.Copy(m_from, m_to);
    const auto atts = story.GetGlyphAtts(m_from < m_to || m_from == 0 ? m_from : m_from - 1);
    story.DeleteText(m_from, m_to);
    const size_t before = story.GetLength();
    story.InsertText(m_from, m_text);
    m_length = story.GetLength() - before;
    if (m_length > 0) {
        // The new text carries the replaced glyph's attributes, not its neighbour's.
        CStory::Fragment styled = story.Copy(m_from, m_from + m_length);
        styled.runs.assign(1, {0, atts});
        story.DeleteText(m_from, m_from + m_length);
        story.Insert(m_from, styled);
    }
    SetSelectionAfter(m_from + m_length, m_from + m_length);
    return true;
}

bool CCmdReplaceText::Unapply()
{
    CStory& story = *GetStory();
    return story.DeleteText(m_from, m_from + m_length) && story.Insert(m_from, m_piece);
}

} // namespace Story
