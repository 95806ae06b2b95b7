#pragma once
// The document's model side as the object tree uses it: update hints to the
// views, the document lock, the counters behind generated object names and
// the registry of HTML ids in use.
#include "platform/classlib/CObject.h"
#include "platform/common/OCCriticalSection.h"
#include "platform/common/OCRecursiveLock.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class IHintHandler;

class KendrelDoc : public CObject {
    VT_DECLARE_DYNAMIC(KendrelDoc)

public:
    // Hints the object tree sends.
    enum Hint : int {
        HINT_OBJECT_INSERTED = 79,
        HINT_OBJECT_REMOVING = 80,
    };

    KendrelDoc() = default;
    KendrelDoc(const KendrelDoc&) = delete;
    KendrelDoc& operator=(const KendrelDoc&) = delete;
    ~KendrelDoc() override;

    // Handlers are not owned; each must be removed before it dies.
    void AddHintHandler(IHintHandler* handler);
    void RemoveHintHandler(IHintHandler* handler);
    // Sends the hint to every handler but the sender, in the order they were added.
    void OnHint(int hint, CObject* object, IHintHandler* sender = nullptr);

    // The document lock: recursive, taken through a scoped guard.
    OCCriticalSection& GetLock() { return m_lock; }
    using Lock = OCRecursiveLock;

    // The roots of the document's object trees (its spreads), not owned; the
    // tree walks that keep object names unique start from them.
    void AddTreeRoot(CObject* root);
    void RemoveTreeRoot(CObject* root);
    const std::vector<CObject*>& GetTreeRoots() const { return m_roots; }

    // Name counters: the next number for a base name, 1 the first time.
    int GetNextNameNumber(const std::wstring& baseName);

    // HTML ids. A fresh id is the prefix followed by the prefix's next free
    // number, skipping ids in use; registering an id marks it used and, for
    // an id of the form prefix + number, raises the prefix's next number
    // above it.
    std::wstring AssignNewHtmlId(const std::wstring& prefix);
    void RegisterHtmlId(const std::wstring& id);
    bool IsHtmlIdUsed(const std::wstring& id) const { return m_htmlIds.count(id) != 0; }

private:
    std::vector<IHintHandler*> m_hintHandlers;
    std::vector<CObject*> m_roots;
    OCCriticalSection m_lock;
    std::map<std::wstring, int> m_nameCounters;
    std::set<std::wstring> m_htmlIds;
    std::map<std::wstring, unsigned> m_nextIdNumber; // per prefix
};
