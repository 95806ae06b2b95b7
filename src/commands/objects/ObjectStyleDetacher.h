#pragma once
// Takes page objects out of their object style when a command changes an
// attribute the style defines, and gives each its style back on undo. The
// styles are recorded once, on the command's first run.
#include "attributes/ObStyle.h"
#include "attributes/ObStyleAttBools.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

class Selection;

class ObjectStyleDetacher {
public:
    explicit ObjectStyleDetacher(bool detachAll);
    explicit ObjectStyleDetacher(const int* attribute);
    explicit ObjectStyleDetacher(const ObStyleAttBools& attributes);
    virtual ~ObjectStyleDetacher() = default;

    // Walks each selected object's subtree, children first; with record
    // every object's style (or none) is kept in walk order.
    void Detach(const Selection& selection, bool record);
    // Gives each object of the same walk the style recorded for it.
    void Restore(const Selection& selection);

    size_t GetRecordedCount() const { return m_recorded.size(); }

private:
    bool Detaches(const ObStyle& style) const;

    std::vector<Kernel::CPtr<ObStyle>> m_recorded;
    ObStyleAttBools m_attributes;
    bool m_detachAll = false;
};
