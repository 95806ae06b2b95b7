#pragma once
// Where each object of a selection sat in its tree, for commands that take
// objects out and must put them back: captured in selection order, restored
// from the last to the first so that every previous sibling is back before
// it is needed.
#include "objects/TreeConnection.h"
#include "platform/kernel/CRefCount.h"

#include <memory>
#include <vector>

class Selection;

class Connections {
public:
    Connections() = default;
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;
    // The records go; the nodes stay with whoever holds them.
    virtual ~Connections() { RemoveAll(false); }

    // Forgets the records held, then takes each selected object out of its
    // tree in selection order.
    virtual void CaptureSelection(const Selection& selection);
    // Puts every node back, the last taken out first (undo).
    virtual void RestoreAll();
    // Takes every node out again in the first order (redo).
    virtual void CaptureAll();
    // Every node is still where it was recorded.
    virtual bool AllUnchanged() const;
    // With deleteNodes the nodes are destroyed too (a discarded command
    // whose objects are out of the document).
    void RemoveAll(bool deleteNodes);

    int GetCount() const { return static_cast<int>(m_records.size()); }
    void Add(std::unique_ptr<TreeConnection> record) { m_records.push_back(std::move(record)); }

private:
    std::vector<std::unique_ptr<TreeConnection>> m_records;
};

// The same list shared by several commands.
class ConnectionsRef : public Connections, public Kernel::CRefCount {};
