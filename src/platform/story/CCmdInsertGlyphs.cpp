#include "platform/story/CCmdInsertGlyphs.h"

#include <algorithm>

namespace Story {

CCmdInsertGlyphs::CCmdInsertGlyphs(CStory* story, CSelection* selection, size_t from, size_t to,
                                   CGlyphPlaceHolder* glyph)
    : CCmd(story, selection), m_from(std::min(from, to)), m_to(std::max(from, to)), m_glyph(glyph)
{
}

bool CCmdInsertGlyphs::Apply()
{
    CStory& story = *GetStory();
    if (!m_glyph || m_to > story.GetLength())
        return false;
    m_piece = story.Copy(m_from, m_to);
    const auto atts = story.GetGlyphAtts(m_from < m_to || m_from == 0 ? m_from : m_from - 1);
    story.DeleteText(m_from, m_to);
    CStory::Fragment glyph;
    glyph.text.assign(1, CGlyphPlaceHolder::kCharacter);
    glyph.runs.push_back({0, atts});
    glyph.objects.emplace_back(0, m_glyph);
    if (!story.Insert(m_from, glyph)) {
        story.Insert(m_from, m_piece);
        return false;
    }
    if (m_selectNew)
        SetSelectionAfter(m_from, m_from + 1);
    else
        SetSelectionAfter(m_from + 1, m_from + 1);
    return true;
}

bool CCmdInsertGlyphs::Unapply()
{
    CStory& story = *GetStory();
    return story.DeleteText(m_from, m_from + 1) && story.Insert(m_from, m_piece);
}

} // namespace Story
