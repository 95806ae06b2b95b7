#pragma once
// Settings of one kind of note (footnotes, endnotes, ...): the rule drawn
// between the text and the first note. Shared by reference count.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CLineAtt.h"

namespace Story {

class CNoteAtts : public Kernel::CRefCount {
public:
    explicit CNoteAtts(int noteType) : m_noteType(noteType) {}

    int GetNoteType() const { return m_noteType; }
    // The separator above the notes; null for none.
    const CLineAtt* GetInitialLine() const { return m_initialLine.get(); }
    void SetInitialLine(const CLineAtt* line) { m_initialLine.reset(line); }

private:
    int m_noteType;
    Kernel::CPtr<const CLineAtt> m_initialLine;
};

} // namespace Story
