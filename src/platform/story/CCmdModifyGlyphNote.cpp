#include "platform/story/CCmdModifyGlyphNote.h"

#include "platform/story/CGlyphNote.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"

namespace Story {

CCmdModifyGlyphNote::CCmdModifyGlyphNote(
    CStory* story, CSelection* selection, size_t pos, int noteType, std::wstring mark)
    : CCmd(story, selection), m_pos(pos), m_type(noteType), m_mark(std::move(mark))
{
}

bool CCmdModifyGlyphNote::Swap()
{
    auto* note = dynamic_cast<CGlyphNote*>(GetStory()->GetPlaceHolder(m_pos));
    if (!note)
        return false;
    const int type = note->GetNoteType();
    std::wstring mark = note->GetCustomMark();
    note->SetNoteType(m_type);
    note->SetCustomMark(m_mark);
    m_type = type;
    m_mark = std::move(mark);
    // The mark shows other text now.
    for (size_t i = 0; i < GetStory()->GetLayoutCount(); ++i)
        GetStory()->GetLayout(i)->NoteEdit(m_pos, m_pos + 1, 0);
    SetSelectionAfter(m_pos, m_pos + 1);
    return true;
}

bool CCmdModifyGlyphNote::Apply()
{
    return Swap();
}

bool CCmdModifyGlyphNote::Unapply()
{
    return Swap();
}

} // namespace Story
