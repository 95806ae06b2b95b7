#pragma once
// Where the anchors placed in text sit in the composed text: for each anchor
// glyph shown by a column, the line it stands on and its box there (across
// the glyph, down the line). The export places its link targets with it.
// Text objects of every kind are walked through their columns in order
// (a frame's columns, an artistic text's story, the cells of a table); text
// that no column shows (overset) gives nothing.
#include "platform/geometry/O2DDblRect.h"
#include "platform/story/CVisitorLayout.h"
#include "visitors/Visitor.h"

#include <vector>

namespace Story {
class CGlyphAnchor;
class CStory;
} // namespace Story

class GlyphAnchorLayoutVisitor : public Visitor, public Story::CVisitorLayout {
public:
    struct Entry {
        Story::CGlyphAnchor* glyph = nullptr;
        Story::CStory* story = nullptr;
        size_t offset = 0;
        DrawObject* object = nullptr; // the text object that shows the column
        Story::CColumn* column = nullptr;
        size_t line = 0; // the line's index in the column
        O2DDblRect rect; // in the coordinates of the object
    };

    GlyphAnchorLayoutVisitor() : Visitor(0, true) {}

    int VisitTextObject(Visited<TextObject> text) override;
    bool VisitLine(Story::CColumn& column, const Story::CLine& line, size_t index) override;

    const std::vector<Entry>& GetAnchors() const { return m_anchors; }

private:
    std::vector<Entry> m_anchors;
    Story::CStory* m_story = nullptr; // of the column being walked
    DrawObject* m_object = nullptr;
};
