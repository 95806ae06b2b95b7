#pragma once
// Selected text dragged to another place in its story or into another
// story: the dragged range is kept on its characters while the text
// changes, and the drop pastes a copy of it (with its attributes) selected
// at the drop point and, for a move, deletes the dragged range after, the
// two as one undo step "Drag And Drop".
#include "platform/kernel/CRefCount.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"

class KendrelDoc;

class TextDrag {
public:
    // Takes the last range of the selection; false when it is empty.
    bool Start(const Story::CSelection& selection);
    bool IsActive() const { return m_source != nullptr; }
    Story::CStory* GetSourceStory() const { return m_source ? m_source->GetStory() : nullptr; }
    // Whether a drop there lands on the dragged text (its ends included).
    bool IsOnSource(const Story::CStory* story, size_t offset) const;
    // Pastes at the offset of the target's story, the target selecting the
    // new text; with move the dragged range goes after. False (and no undo
    // step) when nothing changed.
    bool Drop(KendrelDoc* document, Story::CSelection& target, size_t offset, bool move);
    void Clear();

private:
    // Anchored: follows the dragged characters across the paste.
    Kernel::CPtr<Story::CSelection> m_source;
    Story::CStory::Fragment m_piece;
};
