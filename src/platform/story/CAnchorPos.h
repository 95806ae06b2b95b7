#pragma once
// A position that stays on its character while the story is edited: text
// inserted at or before it moves it on, text deleted before it moves it
// back, and deleting its character leaves it where the deletion was. It
// does not hold its story; when the story goes, the anchor has none.

#include <cstddef>

namespace Story {

class CStory;

class CAnchorPos {
public:
    CAnchorPos() = default;
    // The offset is kept inside the story.
    CAnchorPos(CStory* story, size_t offset);
    CAnchorPos(const CAnchorPos& other);
    CAnchorPos& operator=(const CAnchorPos& other);
    ~CAnchorPos();

    CStory* GetStory() const { return m_story; }
    size_t GetOffset() const { return m_offset; }
    void Set(CStory* story, size_t offset);

private:
    friend class CStory;
    void Attach();
    void Detach();

    CStory* m_story = nullptr;
    size_t m_offset = 0;
};

} // namespace Story
