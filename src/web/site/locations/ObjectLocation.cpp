#include "web/site/locations/ObjectLocation.h"

#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"
#include "objects/tables/TableObject.h"
#include "platform/story/CStory.h"
#include "platform/table/CCell.h"
#include "text/GlyphObject.h"

void ObjectLocation::Clear()
{
    m_object = nullptr;
    m_frame = nullptr;
    m_artText = nullptr;
    m_table = nullptr;
    m_cell = nullptr;
    m_position = kNoPosition;
}

void ObjectLocation::SetObject(DrawObject* object)
{
    Clear();
    m_object = object;
}

void ObjectLocation::SetFrameLocation(Frame* frame, size_t position)
{
    Clear();
    m_frame = frame;
    m_position = position;
}

void ObjectLocation::SetArtTextLocation(ArtTextObject* text, size_t position)
{
    Clear();
    m_artText = text;
    m_position = position;
}

void ObjectLocation::SetCellLocation(TableObject* table, Table::CCell* cell, size_t position)
{
    Clear();
    m_table = table;
    m_cell = cell;
    m_position = position;
}

DrawObject* ObjectLocation::GetContainer() const
{
    if (m_frame)
        return m_frame;
    if (m_artText)
        return m_artText;
    return m_table;
}

Story::CStory* ObjectLocation::GetStory() const
{
    if (m_object || m_position == kNoPosition)
        return nullptr;
    if (m_frame)
        return m_frame->GetStory(0);
    if (m_artText)
        return m_artText->GetStory(0);
    return m_cell ? m_cell->GetStory() : nullptr;
}

GlyphObject* ObjectLocation::GetGlyphObject() const
{
    const Story::CStory* story = GetStory();
    return story ? dynamic_cast<GlyphObject*>(story->GetPlaceHolder(m_position)) : nullptr;
}

DrawObject* ObjectLocation::GetObject() const
{
    if (m_object)
        return m_object;
    const GlyphObject* glyph = GetGlyphObject();
    return glyph ? glyph->GetObject() : nullptr;
}
