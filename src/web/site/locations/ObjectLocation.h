#pragma once
// Where an object stands: on a page (the object itself), or in the line of
// a text frame's, artistic text's or table cell's story, at a place in its
// text.
#include <cstddef>
#include <string>

class ArtTextObject;
class DrawObject;
class Frame;
class GlyphObject;
class TableObject;
namespace Table {
class CCell;
}
namespace Story {
class CStory;
}

class ObjectLocation {
public:
    static constexpr size_t kNoPosition = std::wstring::npos;

    ObjectLocation() = default;
    explicit ObjectLocation(DrawObject* object) { SetObject(object); }

    void Clear();
    void SetObject(DrawObject* object);
    void SetFrameLocation(Frame* frame, size_t position);
    void SetArtTextLocation(ArtTextObject* text, size_t position);
    void SetCellLocation(TableObject* table, Table::CCell* cell, size_t position);
    void SetPosition(size_t position) { m_position = position; }

    // The object on a page; null for an object in text.
    DrawObject* GetPageObject() const { return m_object; }
    Frame* GetTextFrame() const { return m_frame; }
    ArtTextObject* GetArtText() const { return m_artText; }
    TableObject* GetTable() const { return m_table; }
    Table::CCell* GetCell() const { return m_cell; }
    size_t GetPosition() const { return m_position; }
    // The text frame, else the artistic text, else the table; null on a page.
    DrawObject* GetContainer() const;
    bool IsValid() const { return m_object || (GetContainer() && m_position != kNoPosition); }
    // For a place in text: the story, and the glyph object at the place.
    Story::CStory* GetStory() const;
    GlyphObject* GetGlyphObject() const;
    // The object itself, wherever it stands; null for an invalid location.
    DrawObject* GetObject() const;

private:
    DrawObject* m_object = nullptr;
    Frame* m_frame = nullptr;
    ArtTextObject* m_artText = nullptr;
    TableObject* m_table = nullptr;
    Table::CCell* m_cell = nullptr;
    size_t m_position = kNoPosition;
};
