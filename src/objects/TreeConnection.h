#pragma once
// Where a tree node sat: its parent and previous sibling. Undoable removals
// keep it to put the node back. The record owns the node only once
// DeleteObject is called (which destroys it at once).

#include "platform/classlib/CObject.h"

class Tree;

class TreeConnection : public CObject {
    VT_DECLARE_DYNAMIC(TreeConnection)

public:
    // Records where node sits; with unlink set, takes it out of the tree.
    TreeConnection(Tree* node, bool unlink);
    TreeConnection(const TreeConnection&) = delete;
    TreeConnection& operator=(const TreeConnection&) = delete;
    ~TreeConnection() override;

    Tree* GetNode() const { return m_pNode; }
    Tree* GetParent() const { return m_pParent; }
    Tree* GetPrevSibling() const { return m_pPrev; }

    // True while a node is recorded and still has the recorded parent and
    // previous sibling.
    virtual bool IsUnchanged() const;
    // Takes the node out of its tree through its own Unlink.
    virtual void Capture();
    // Puts the node back after the recorded previous sibling, else as the
    // first child of the recorded parent, else leaves it detached.
    virtual void Restore();
    // Destroys the recorded node.
    virtual void DeleteObject();

private:
    Tree* m_pNode;
    Tree* m_pParent;
    Tree* m_pPrev;
};
