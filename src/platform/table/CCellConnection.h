#pragma once
// What a cell taken out of the document remembers: the story root its text
// was in, so that undo can put the text back.
#include "platform/kernel/CRefCount.h"

namespace Story {
class CRoot;
}

namespace Table {

class CCell;

class CCellConnection : public Kernel::CRefCount {
public:
    CCellConnection(CCell* cell, Story::CRoot* root);
    // The story joins its root again.
    void Restore();
    // The cell's story is back where it was taken from.
    bool IsUnchanged() const;
    CCell* GetCell() const { return m_cell.get(); }
    Story::CRoot* GetRoot() const { return m_root; }

private:
    Kernel::CPtr<CCell> m_cell;
    Story::CRoot* m_root;
};

} // namespace Table
