#pragma once
// Turns a point in a text object's own coordinates into a position of its
// story: which columns take part (a frame's, or one forced column), whether
// a click may stay in one layout only, and whether whole glyphs (objects
// standing in the text) can be hit. Holds the story root's lock while a
// column is tested.
#include "platform/geometry/O2DDblPoint.h"
#include "platform/story/CSelection.h"
#include "platform/story/CVHitTest.h"

#include <vector>

class Frame;
class TableObject;
namespace Story {
class CColumn;
class CLayout;
class CStory;
}

class TextHitTest : public Story::CVHitTest {
public:
    // With stayInLayout and a layout, columns of other layouts are passed over.
    TextHitTest(const O2DDblPoint& point, bool stayInLayout, Story::CLayout* layout);

    void SetHitGlyphs(bool on) { m_hitGlyphs = on; }
    // Whether points on notes placed in the frame's columns find the notes' text (on by default).
    void SetHitNotes(bool on) { m_hitNotes = on; }
    bool IsStayInLayout() const { return m_stayInLayout; }
    // Whether the glyph at the offset can be hit as a whole.
    bool CanHitGlyph(const Story::CStory& story, size_t offset) const;

    // Every column of the frame (the body's, in order), a note placed in
    // one first: its hit's story is the note's body (GetNoteColumn).
    bool HitTestFrame(Frame& frame);
    // The cell under the point (in the table's own coordinates): its text,
    // composed first; a point in no cell hits nothing.
    bool HitTestTable(TableObject& table);
    // One column only, whatever the layout option says.
    bool ForceVisitColumn(Story::CColumn& column, Story::CStory& story);
    Story::CStory* GetStory() const { return GetResult().GetStory(); }

    // Puts the hit into the selection: an object standing in the text is
    // selected whole by a plain click; otherwise the unit (character, word,
    // paragraph) at the hit, from the anchor when extending. With addRange
    // the hit starts a range of its own.
    static bool ApplyHitToSelection(const TextHitTest& hit, Story::CSelection& selection, bool extend, bool addRange,
                                    Story::CSelection::Unit unit = Story::CSelection::kCharacter);

private:
    bool TestColumns(Story::CStory& story, const std::vector<Story::CColumn*>& columns, bool notes, bool body);

    O2DDblPoint m_point;
    bool m_stayInLayout;
    Story::CLayout* m_layout;
    bool m_hitGlyphs = true;
    bool m_hitNotes = true;
};
