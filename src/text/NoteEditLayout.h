#pragma once
// The layout a text tool edits a placed note's body through: one column
// lying where the note stands in the column that shows it, so that the
// caret, the keys and the highlight of the body's text work as in any
// layout, in that column's space. It joins the body while the note is
// edited and leaves it after; it is never stored and draws nothing (the
// column that places the note draws the text).
#include "platform/story/CLayout.h"

namespace Story {
class CStory;
}

class NoteEditLayout : public Story::CLayout {
public:
    // The body's edit layout over the note placed in the host column of the
    // host layout (the one it has when it has one, showing what the host
    // layout shows); null when the column places no note of that body.
    // Composed and ready.
    static Kernel::CPtr<NoteEditLayout> Attach(Story::CStory& body, Story::CColumn& host, Story::CLayout& hostLayout);
    // Takes the layout out of its body.
    void Detach();

    Story::CColumn* GetHostColumn() const { return m_host.get(); }
    Story::CLayout* GetHostLayout() const { return m_hostLayout.get(); }
    Story::CColumn* GetColumnOfNote() const { return GetColumnCount() ? GetColumn(0) : nullptr; }
    // Follows the note when the host column placed it anew (edits move
    // footnotes up and down): false when the host places it no more.
    bool Sync();

private:
    NoteEditLayout() = default;

    Kernel::CPtr<Story::CColumn> m_host;
    Kernel::CPtr<Story::CLayout> m_hostLayout;
};
