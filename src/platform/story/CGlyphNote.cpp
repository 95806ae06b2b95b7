#include "platform/story/CGlyphNote.h"

#include "platform/story/CStory.h"

namespace Story {

CGlyphNote::CGlyphNote(int noteType, CStory* body) : m_noteType(noteType), m_body(body ? body : new CStory)
{
    m_body->SetNoteGlyph(this);
}

CGlyphNote::~CGlyphNote()
{
    if (m_body->GetNoteGlyph() == this)
        m_body->SetNoteGlyph(nullptr);
}

std::wstring CGlyphNote::GetExpandText() const
{
    if (!m_customMark.empty())
        return m_customMark;
    return CNumberFormatter::Get(m_numberStyle, m_number);
}

} // namespace Story
