#pragma once
// A logical position: a story and a character offset in it (0 to the
// story's length). Ranges of them run from a start to an end, either order.

#include "platform/kernel/CRefCount.h"

#include <cstddef>

namespace Story {

class CStory;

class CLogPos {
public:
    CLogPos() = default;
    CLogPos(CStory* story, size_t offset);

    CStory* GetStory() const { return m_story.get(); }
    size_t GetOffset() const { return m_offset; }
    bool IsValid() const { return m_story != nullptr; }

    // Moves by n characters, stopping at the story's ends; answers how far it moved.
    long MoveBy(long n);
    void StoryBegin() { m_offset = 0; }
    void StoryEnd();
    bool IsParagraphStart() const;
    bool IsLastParagraph() const;

    bool operator==(const CLogPos& other) const { return m_story == other.m_story && m_offset == other.m_offset; }
    bool operator<(const CLogPos& other) const { return m_offset < other.m_offset; }

private:
    Kernel::CPtr<CStory> m_story;
    size_t m_offset = 0;
};

struct CLogRange {
    CLogPos start;
    CLogPos end;
    size_t From() const { return start.GetOffset() < end.GetOffset() ? start.GetOffset() : end.GetOffset(); }
    size_t To() const { return start.GetOffset() < end.GetOffset() ? end.GetOffset() : start.GetOffset(); }
    bool IsEmpty() const { return From() == To(); }
};

} // namespace Story
