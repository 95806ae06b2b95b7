#include "text/GlyphAnchorRecord.h"

#include "objects/DrawObject.h"
#include "text/GlyphObject.h"

GlyphAnchorRecord::GlyphAnchorRecord(GlyphObject& glyph) : m_glyph(&glyph) {}

GlyphAnchorRecord::~GlyphAnchorRecord() = default;

void GlyphAnchorRecord::Take()
{
    size_t position = 0;
    m_story = m_glyph->FindStory(position);
    m_position = position;
    m_piece = m_story ? m_story->Copy(position, position + 1) : Story::CStory::Fragment{};
}

bool GlyphAnchorRecord::PutBack(DrawObject& object)
{
    m_glyph->SetObject(&object);
    // A glyph found in no story of the document was left where it stood:
    // holding its object again is all there is to undo.
    if (!m_story || m_piece.text.empty())
        return true;
    return m_story->Insert(m_position, m_piece);
}

bool GlyphAnchorRecord::IsStored() const
{
    size_t position = 0;
    const Story::CStory* story = m_glyph->FindStory(position);
    // A glyph in no text has nowhere else to be.
    return !story || (story == m_story.get() && position == m_position);
}
