#pragma once
// The base of commands that change attributes over a range without
// touching the text: the attributes as they were are kept and put back on
// undo. A change of the same kind over the same range, right after,
// merges into it.

#include "platform/story/CCmd.h"
#include "platform/story/CStory.h"

namespace Story {

class CCmdAttsChange : public CCmd {
public:
    CCmdAttsChange(CStory* story, CSelection* selection, size_t from, size_t to);
    size_t GetFrom() const { return m_from; }
    size_t GetTo() const { return m_to; }

protected:
    // Makes the change on the story.
    virtual bool Change(CStory& story) = 0;
    bool Apply() override;
    bool Unapply() override;
    // Same class, story and range.
    bool IsSameTarget(const CCmd& next) const;

private:
    size_t m_from;
    size_t m_to;
    CStory::AttsState m_state;
};

} // namespace Story
