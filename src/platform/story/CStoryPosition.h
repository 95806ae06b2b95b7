#pragma once
// A place in a story, by offset: the text position the settings and the
// program's text code read attributes from. It holds its story.

#include "platform/story/CStory.h"
#include "platform/story/ITextPosition.h"

namespace Story {

class CStoryPosition : public ITextPosition {
public:
    CStoryPosition() = default;
    CStoryPosition(const CStory* story, size_t offset) : m_story(story), m_offset(offset) {}

    const CStory* GetStory() const { return m_story.get(); }
    size_t GetOffset() const { return m_offset; }

    // A story, and an offset inside it or at its end.
    bool HasPosition() const override;
    // Copies of the attributes at the position; null without a position.
    Kernel::CPtr<CParaAttsDelta> GetParaAtts() const override;
    Kernel::CPtr<CGlyphAttsDelta> GetGlyphAtts() const override;

private:
    Kernel::CPtr<const CStory> m_story;
    size_t m_offset = 0;
};

} // namespace Story
