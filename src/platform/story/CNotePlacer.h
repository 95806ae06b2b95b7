#pragma once
// The notes composition placed in one column: footnotes whose references
// stand in the column's lines, at its foot, and endnotes after the end of
// the text; with the separator drawn above the first note. Each note's
// lines are its body's, in the column's space. Made whole by composition
// and not changed after.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CLine.h"
#include "platform/story/CLineAtt.h"

#include <vector>

namespace Story {

class CStory;

class CNotePlacer : public Kernel::CRefCount {
public:
    struct Note {
        // The note is held, and so its body.
        Kernel::CPtr<const CGlyphNote> note;
        CStory* body = nullptr;
        std::vector<CLine> lines;  // the first one carries the note's mark
        double top = 0;
        double bottom = 0;
        // The edges the body's lines were fitted between (after the mark's room).
        double bodyLeft = 0;
        double bodyRight = 0;
    };

    const std::vector<Note>& GetNotes() const { return m_notes; }
    void AddNote(Note note) { m_notes.push_back(std::move(note)); }
    // A rule above notes and the y of its middle.
    struct Separator {
        Kernel::CPtr<const CLineAtt> line;
        double y = 0;
    };
    const std::vector<Separator>& GetSeparators() const { return m_separators; }
    void AddSeparator(const CLineAtt* line, double y) { m_separators.push_back({Kernel::CPtr<const CLineAtt>(line), y}); }
    // The note whose lines hold the point's y; null when none.
    const Note* NoteAt(double y) const
    {
        for (const Note& note : m_notes)
            if (y >= note.top && y < note.bottom)
                return &note;
        return nullptr;
    }

private:
    std::vector<Note> m_notes;
    std::vector<Separator> m_separators;
};

} // namespace Story
