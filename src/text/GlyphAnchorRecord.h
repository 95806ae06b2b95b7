#pragma once
// Where a glyph holding an object stood in its story, with the character
// and its formatting, so that an undone removal puts it back.
#include "objects/InlineAnchorRecord.h"
#include "platform/story/CStory.h"

class GlyphObject;

class GlyphAnchorRecord : public InlineAnchorRecord {
public:
    explicit GlyphAnchorRecord(GlyphObject& glyph);
    ~GlyphAnchorRecord() override;

    void Take() override;
    bool PutBack(DrawObject& object) override;
    bool IsStored() const override;

private:
    Kernel::CPtr<GlyphObject> m_glyph;
    Kernel::CPtr<Story::CStory> m_story;
    size_t m_position = 0;
    Story::CStory::Fragment m_piece;
};
