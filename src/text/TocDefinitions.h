#pragma once
// A document's list of contents definitions, in order, and the current one.
// Adding makes a definition current when none is; removing the current one
// makes the first that remains current.

#include "platform/kernel/CRefCount.h"
#include "platform/story/CTocAtts.h"

namespace Story {
class CRoot;
}

#include <string>
#include <vector>

class TocDefinitions {
public:
    const std::vector<Kernel::CPtr<Story::CTocAtts>>& GetAll() const { return m_list; }
    Story::CTocAtts* GetCurrent() const { return m_current.get(); }
    void SetCurrent(Story::CTocAtts* atts) { m_current.reset(atts); }

    void Add(Story::CTocAtts* atts);
    // False when it was not in the list.
    bool Remove(const Story::CTocAtts* atts);
    bool Contains(const Story::CTocAtts* atts) const;
    // The first definition of that name; with `create`, an empty one of that
    // name is added when there is none. Null for an empty name.
    Story::CTocAtts* Find(const std::wstring& name, bool create = false);
    // The definition of that name, or, when the list has none (it is not
    // kept with the document), one read back from the contents' own
    // paragraphs in the root and added: title, style prefix, which source
    // style gave each level, and whether page numbers show. Null when the
    // root holds no contents of that name.
    Story::CTocAtts* FindOrRecover(Story::CRoot& root, const std::wstring& name);

private:
    std::vector<Kernel::CPtr<Story::CTocAtts>> m_list;
    Kernel::CPtr<Story::CTocAtts> m_current;
};
