#pragma once
// Where an object placed in text stood: its glyph's story and position,
// with the character's formatting. An undoable removal keeps it to put the
// glyph back where it was and give it the object again.

class DrawObject;

class InlineAnchorRecord {
public:
    virtual ~InlineAnchorRecord() = default;
    // Notes where the glyph stands now, before the object leaves the text.
    virtual void Take() = 0;
    // The glyph holds the object again and stands where it stood.
    virtual bool PutBack(DrawObject& object) = 0;
    // The glyph still stands where it was taken from, or in no text at all.
    virtual bool IsStored() const = 0;
};
