#include "web/site/locations/ObjectLocation.h"

#include "objects/text/ArtTextObject.h"
#include "objects/text/Frame.h"
#include "platform/story/CStory.h"
#include "text/GlyphObject.h"

void ObjectLocation::Clear()
{
    m_object = nullptr;
    m_frame = nullptr;
    m_artText = nullptr;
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

DrawObject* ObjectLocation::GetContainer() const
{
    if (m_frame)
        return m_frame;
    return m_artText;
}

Story::CStory* ObjectLocation::GetStory() const
{
    if (m_object || m_position == kNoPosition)
        return nullptr;
    if (m_frame)
        return m_frame->GetStory(0);
    return m_artText ? m_artText->GetStory(0) : nullptr;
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
