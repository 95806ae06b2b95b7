#include "platform/story/CCmdInsertStory.h"

#include "platform/story/CParaAttsDelta.h"

namespace Story {

bool CCmdInsertStory::Apply()
{
    CStory& story = *GetStory();
    if (m_pos > story.GetLength())
        return false;
    m_holderAtts = story.GetParaAtts(m_pos);
    if (!story.Insert(m_pos, m_piece))
        return false;
    const size_t end = m_pos + m_piece.text.size();
    SetSelectionAfter(m_selectNew ? m_pos : end, end);
    return true;
}

bool CCmdInsertStory::Unapply()
{
    CStory& story = *GetStory();
    if (!story.DeleteText(m_pos, m_pos + m_piece.text.size()))
        return false;
    // The piece may have given its paragraph attributes to the paragraph it landed in.
    CStory::AttsState state = story.GetAttsState();
    state.paraAtts[story.ParagraphIndex(m_pos)] = m_holderAtts;
    return story.RestoreAttsState(state);
}

} // namespace Story
