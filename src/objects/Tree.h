#pragma once
// Intrusive n-ary tree node: base of every node of the document's trees.
// A node owns its subtree; a root owns the roots chained after it. There is no
// last-child pointer: the last child is found from the first through the next
// links. No link operation allocates.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <memory>

class IClassProperty;
class IObjectSink;
class TreeConnection;
class Visitor;
class VisitorObject;

class Tree : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Tree)

public:
    Tree() = default;
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;
    ~Tree() override;

    // The child list: each child's own record, first to last, then a null
    // reference. Callers serialise the tree before their own fields.
    void Serialize(CArchive& ar) override;

    Tree* GetParent() const { return m_pParent; }
    Tree* GetFirstChild() const { return m_pFirstChild; }
    Tree* GetPrevSibling() const { return m_pPrev; }
    Tree* GetNextSibling() const { return m_pNext; }
    Tree* GetLastChild() const;
    bool HasChildren() const { return m_pFirstChild != nullptr; }

    // Hands the node to the visitor's generic visit; 2 without a visitor.
    virtual int Accept(VisitorObject* visitor);
    virtual Tree* Self(int unused = 0);

    // Structural edits. Each insert refuses (changes nothing) a null node, the
    // receiver itself, a node already below the receiver (PrependChild: only
    // its current first child) and a node whose subtree holds the receiver;
    // otherwise it unlinks the node through its own Unlink, then links it.
    virtual void Unlink();
    virtual void AppendChild(Tree* node);
    virtual void PrependChild(Tree* node);
    virtual void InsertAsFirstSibling(Tree* node);
    virtual void InsertAsLastSibling(Tree* node);
    virtual void InsertBefore(Tree* node);
    virtual void InsertAfter(Tree* node);
    // Moves node and every sibling after it, in order, to the end of the
    // receiver's children.
    virtual void AppendChildChain(Tree* node);
    // Sets every descendant's parent and previous links from the child chains;
    // answers the last child.
    virtual Tree* RelinkChildren();
    // Takes the node out of the tree; the record puts it back or destroys it.
    virtual std::unique_ptr<TreeConnection> Disconnect();
    // Reads the children from a property bag, after any the node has. Entries
    // that cannot be read are reported to the entry, then replaced through the
    // sink (when given) or skipped.
    virtual bool LoadChildren(IClassProperty* bag, IObjectSink* sink);

    // Removes the node through its own disconnect record and destroys it.
    static void RemoveFromTree(Tree* node);
    // Links node after the last child with no test and no unlinking.
    void LinkLastChild(Tree* node);

    // Writes each child into an item entry of the bag.
    bool GetChildrenProperties(IClassProperty* bag) const;

    // IPropHandler: a bare node stores its children and reads nothing itself
    // (derived classes call LoadChildren from their own SetProperties).
    bool GetProperties(IClassProperty* bag) const override { return GetChildrenProperties(bag); }
    bool SetProperties(IClassProperty*) override { return true; }
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

    // Queries.
    bool IsDescendantOf(const Tree* other) const;
    bool IsSiblingOf(const Tree* other) const { return other && other->m_pParent == m_pParent; }
    Tree* GetRoot();
    Tree* GetFirstSibling();
    Tree* GetLastSibling();

    // Searches by run-time class (kind-of), pre-order.
    Tree* FindAncestorOfClass(const CRuntimeClass* cls) const;
    Tree* FindFirstOfClass(const CRuntimeClass* cls, bool includeSelf);
    Tree* FindFirstOfClassReverse(const CRuntimeClass* cls, bool includeSelf);
    Tree* FindLastOfClass(const CRuntimeClass* cls, bool includeSelf);
    Tree* FindNextOfClass(const CRuntimeClass* cls, bool includeSelf, bool searchChildren);
    Tree* FindNextOfClassReverse(const CRuntimeClass* cls, bool includeSelf, bool searchChildren);
    Tree* FindNextOfClassWithin(const Tree* root, const CRuntimeClass* cls, bool includeSelf,
                                bool searchChildren);
    Tree* FindNextOfClassReverseWithin(const Tree* root, const CRuntimeClass* cls, bool includeSelf,
                                       bool searchChildren);
    Tree* FindPrevOfClass(const CRuntimeClass* cls, bool includeSelf, bool searchChildren);

    // The object walk: 0 when walked to the end (or skipped), 2 when stopped.
    // A visit may unlink or destroy the node it is handed and any sibling of
    // the nodes being walked.
    static int Visit(Tree* node, Visitor* visitor, bool includeSelf);
    // The plain pre-order walk: node, then children first to last whatever
    // the visitor's sibling order; any non-zero result ends it and is returned.
    static int VisitInOrder(Tree* node, Visitor* visitor);

    // Cuts links whose back links disagree.
    void RepairLinks();

    // Lives exactly as long as the node: a holder of a weak copy (a list row
    // that may outlive the edit or undo that deletes the node) can tell
    // whether the node is still there. Made on first request.
    std::weak_ptr<const void> GetLifeToken() const;

private:
    bool RefusesInsert(const Tree* node) const;
    void UnlinkLinks();
    void LoadChildList(CArchive& ar);
    bool AcceptsLoadedChild(const Tree* child) const;
    void LoadLegacyLinks(CArchive& ar);
    static int Walk(Tree* node, Visitor* visitor, bool includeSelf, bool plain);
    Tree* FindNextOfClassImpl(const Tree* root, const CRuntimeClass* cls, bool includeSelf,
                              bool searchChildren, bool reverse);

    Tree* m_pParent = nullptr;
    Tree* m_pFirstChild = nullptr;
    Tree* m_pPrev = nullptr;
    Tree* m_pNext = nullptr;
    mutable std::shared_ptr<const void> m_lifeToken;
};
