#include "objects/Tree.h"

#include "objects/TreeConnection.h"
#include "platform/classlib/OCFF.h"
#include "visitors/Visitor.h"

VT_IMPLEMENT_SERIAL(Tree, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// One level of an object walk: the node being visited and the sibling the walk
// continues with. A visit may take any node out of its chain or destroy it:
// the unlink moves a waiting walk on to the node's neighbour, and the
// destructor tells the level visiting that node not to touch it again.
struct WalkCursor {
    Tree* current;
    Tree* pending;
    bool forward;
    WalkCursor* outer;
};

thread_local WalkCursor* t_walks = nullptr;

void RetargetWalks(const Tree* leaving, Tree* forwardNext, Tree* backwardNext)
{
    for (WalkCursor* c = t_walks; c; c = c->outer)
        if (c->pending == leaving)
            c->pending = c->forward ? forwardNext : backwardNext;
}

void ForgetInWalks(const Tree* dying)
{
    for (WalkCursor* c = t_walks; c; c = c->outer)
        if (c->current == dying)
            c->current = nullptr;
}

class WalkScope {
public:
    WalkScope(Tree* node, bool forward) : m_cursor{node, nullptr, forward, t_walks} { t_walks = &m_cursor; }
    ~WalkScope() { t_walks = m_cursor.outer; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
    WalkCursor& Cursor() { return m_cursor; }

private:
    WalkCursor m_cursor;
};

bool Matches(const Tree* node, const CRuntimeClass* cls)
{
    return node->IsKindOf(cls);
}

} // namespace

std::weak_ptr<const void> Tree::GetLifeToken() const
{
    if (!m_lifeToken)
        m_lifeToken = std::make_shared<const char>('\0');
    return m_lifeToken;
}

Tree::~Tree()
{
    if (t_walks)
        ForgetInWalks(this);
    if (!m_pParent && m_pNext) {
        // The roots after this one go first, the last one first, in a loop
        // rather than one nested destructor per root.
        Tree* rest = m_pNext;
        m_pNext = nullptr;
        Tree* reversed = nullptr;
        while (rest) {
            Tree* next = rest->m_pNext;
            rest->m_pNext = reversed;
            reversed = rest;
            rest = next;
        }
        while (reversed) {
            Tree* next = reversed->m_pNext;
            reversed->m_pNext = nullptr;
            reversed->m_pPrev = nullptr;
            delete reversed;
            reversed = next;
        }
    }
    UnlinkLinks();
    while (m_pFirstChild)
        delete m_pFirstChild;
}

void Tree::Serialize(CArchive& ar)
{
    int schema = 1;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        for (const Tree* c = m_pFirstChild; c; c = c->m_pNext)
            ar.WriteObject(c);
        ar.WriteObject(nullptr);
    } else if (schema >= 1) {
        LoadChildList(ar);
    } else {
        LoadLegacyLinks(ar);
    }
}

// Children are owned: a stored back-reference would give one node two places,
// so each must be a new object. The previous links are set here as well, so
// the loaded tree is whole even before RelinkChildren.
void Tree::LoadChildList(CArchive& ar)
{
    Tree* last = GetLastChild();
    while (CObject* object = ar.ReadNewObject(RUNTIME_CLASS(Tree))) {
        Tree* child = static_cast<Tree*>(object);
        child->m_pParent = this;
        child->m_pPrev = last;
        (last ? last->m_pNext : m_pFirstChild) = child;
        last = child;
    }
}

// Older records: each node stored its first child and then its own next
// sibling.
void Tree::LoadLegacyLinks(CArchive& ar)
{
    if (CObject* object = ar.ReadNewObject(RUNTIME_CLASS(Tree))) {
        m_pFirstChild = static_cast<Tree*>(object);
        m_pFirstChild->m_pPrev = nullptr;
        for (Tree* c = m_pFirstChild; c; c = c->m_pNext)
            c->m_pParent = this;
    }
    if (CObject* object = ar.ReadNewObject(RUNTIME_CLASS(Tree))) {
        m_pNext = static_cast<Tree*>(object);
        m_pNext->m_pPrev = this;
    }
}

Tree* Tree::GetLastChild() const
{
    Tree* last = m_pFirstChild;
    if (last)
        while (last->m_pNext)
            last = last->m_pNext;
    return last;
}

int Tree::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitObject(this) : WALK_STOP;
}

Tree* Tree::Self(int)
{
    return this;
}

void Tree::UnlinkLinks()
{
    if (t_walks)
        RetargetWalks(this, m_pNext, m_pPrev);
    if (m_pParent && m_pParent->m_pFirstChild == this)
        m_pParent->m_pFirstChild = m_pNext;
    if (m_pPrev)
        m_pPrev->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = m_pPrev;
    m_pParent = m_pPrev = m_pNext = nullptr;
}

void Tree::Unlink()
{
    UnlinkLinks();
}

bool Tree::RefusesInsert(const Tree* node) const
{
    // The last test keeps a node out of its own subtree (a cycle).
    return !node || node == this || node->IsDescendantOf(this) || IsDescendantOf(node);
}

void Tree::LinkLastChild(Tree* node)
{
    node->m_pParent = this;
    if (Tree* last = GetLastChild()) {
        last->m_pNext = node;
        node->m_pPrev = last;
    } else {
        m_pFirstChild = node;
        node->m_pPrev = nullptr;
    }
}

void Tree::AppendChild(Tree* node)
{
    if (RefusesInsert(node))
        return;
    node->Unlink();
    LinkLastChild(node);
}

void Tree::PrependChild(Tree* node)
{
    if (!node || node == this || node == m_pFirstChild || IsDescendantOf(node))
        return;
    node->Unlink();
    node->m_pParent = this;
    node->m_pNext = m_pFirstChild;
    if (m_pFirstChild)
        m_pFirstChild->m_pPrev = node;
    m_pFirstChild = node;
}

void Tree::InsertAsFirstSibling(Tree* node)
{
    if (RefusesInsert(node))
        return;
    node->Unlink();
    Tree* first = GetFirstSibling();
    node->m_pParent = m_pParent;
    node->m_pNext = first;
    first->m_pPrev = node;
    if (m_pParent)
        m_pParent->m_pFirstChild = node;
}

void Tree::InsertAsLastSibling(Tree* node)
{
    if (RefusesInsert(node))
        return;
    node->Unlink();
    Tree* last = GetLastSibling();
    node->m_pParent = m_pParent;
    node->m_pPrev = last;
    last->m_pNext = node;
}

void Tree::InsertBefore(Tree* node)
{
    if (RefusesInsert(node))
        return;
    node->Unlink();
    node->m_pParent = m_pParent;
    node->m_pPrev = m_pPrev;
    node->m_pNext = this;
    if (m_pPrev)
        m_pPrev->m_pNext = node;
    else if (m_pParent)
        m_pParent->m_pFirstChild = node;
    m_pPrev = node;
}

void Tree::InsertAfter(Tree* node)
{
    if (RefusesInsert(node))
        return;
    node->Unlink();
    node->m_pParent = m_pParent;
    node->m_pPrev = this;
    node->m_pNext = m_pNext;
    if (m_pNext)
        m_pNext->m_pPrev = node;
    m_pNext = node;
}

void Tree::AppendChildChain(Tree* node)
{
    if (RefusesInsert(node))
        return;
    for (const Tree* n = node->m_pNext; n; n = n->m_pNext)
        if (n == this || IsDescendantOf(n))
            return;

    // Cut the chain in front of node.
    Tree* before = node->m_pPrev;
    if (t_walks)
        for (const Tree* n = node; n; n = n->m_pNext)
            RetargetWalks(n, nullptr, before);
    if (node->m_pParent && node->m_pParent->m_pFirstChild == node)
        node->m_pParent->m_pFirstChild = nullptr;
    else if (before)
        before->m_pNext = nullptr;
    node->m_pPrev = nullptr;

    if (Tree* last = GetLastChild()) {
        last->m_pNext = node;
        node->m_pPrev = last;
    } else {
        m_pFirstChild = node;
    }
    for (Tree* n = node; n; n = n->m_pNext)
        n->m_pParent = this;
}

Tree* Tree::RelinkChildren()
{
    Tree* prev = nullptr;
    for (Tree* c = m_pFirstChild; c; c = c->m_pNext) {
        c->m_pParent = this;
        c->m_pPrev = prev;
        c->RelinkChildren();
        prev = c;
    }
    return prev;
}

std::unique_ptr<TreeConnection> Tree::Disconnect()
{
    return std::make_unique<TreeConnection>(this, true);
}

void Tree::RemoveFromTree(Tree* node)
{
    if (!node)
        return;
    std::unique_ptr<TreeConnection> record = node->Disconnect();
    record->DeleteObject();
}

bool Tree::IsDescendantOf(const Tree* other) const
{
    for (const Tree* p = m_pParent; p; p = p->m_pParent)
        if (p == other)
            return true;
    return false;
}

Tree* Tree::GetRoot()
{
    Tree* n = this;
    while (n->m_pParent)
        n = n->m_pParent;
    return n;
}

Tree* Tree::GetFirstSibling()
{
    if (m_pParent)
        return m_pParent->m_pFirstChild;
    Tree* n = this;
    while (n->m_pPrev)
        n = n->m_pPrev;
    return n;
}

Tree* Tree::GetLastSibling()
{
    Tree* n = this;
    while (n->m_pNext)
        n = n->m_pNext;
    return n;
}

Tree* Tree::FindAncestorOfClass(const CRuntimeClass* cls) const
{
    for (Tree* p = m_pParent; p; p = p->m_pParent)
        if (Matches(p, cls))
            return p;
    return nullptr;
}

Tree* Tree::FindFirstOfClass(const CRuntimeClass* cls, bool includeSelf)
{
    if (includeSelf && Matches(this, cls))
        return this;
    for (Tree* c = m_pFirstChild; c; c = c->m_pNext)
        if (Tree* found = c->FindFirstOfClass(cls, true))
            return found;
    return nullptr;
}

Tree* Tree::FindFirstOfClassReverse(const CRuntimeClass* cls, bool includeSelf)
{
    if (includeSelf && Matches(this, cls))
        return this;
    for (Tree* c = GetLastChild(); c; c = c->m_pPrev)
        if (Tree* found = c->FindFirstOfClassReverse(cls, true))
            return found;
    return nullptr;
}

Tree* Tree::FindLastOfClass(const CRuntimeClass* cls, bool includeSelf)
{
    // The last match in pre-order is the first one met walking the subtree
    // backwards, children before their parent.
    for (Tree* c = GetLastChild(); c; c = c->m_pPrev)
        if (Tree* found = c->FindLastOfClass(cls, true))
            return found;
    return includeSelf && Matches(this, cls) ? this : nullptr;
}

Tree* Tree::FindNextOfClassImpl(const Tree* root, const CRuntimeClass* cls, bool includeSelf,
                                bool searchChildren, bool reverse)
{
    const auto subtree = [&](Tree* n) {
        return reverse ? n->FindFirstOfClassReverse(cls, true) : n->FindFirstOfClass(cls, true);
    };
    for (Tree* n = this; n; n = n->m_pParent) {
        if (includeSelf && Matches(n, cls))
            return n;
        if (searchChildren)
            for (Tree* c = reverse ? n->GetLastChild() : n->m_pFirstChild; c;
                 c = reverse ? c->m_pPrev : c->m_pNext)
                if (Tree* found = subtree(c))
                    return found;
        if (n == root)
            return nullptr;
        for (Tree* s = reverse ? n->m_pPrev : n->m_pNext; s; s = reverse ? s->m_pPrev : s->m_pNext)
            if (Tree* found = subtree(s))
                return found;
        includeSelf = searchChildren = false;
    }
    return nullptr;
}

Tree* Tree::FindNextOfClass(const CRuntimeClass* cls, bool includeSelf, bool searchChildren)
{
    return FindNextOfClassImpl(nullptr, cls, includeSelf, searchChildren, false);
}

Tree* Tree::FindNextOfClassReverse(const CRuntimeClass* cls, bool includeSelf, bool searchChildren)
{
    return FindNextOfClassImpl(nullptr, cls, includeSelf, searchChildren, true);
}

Tree* Tree::FindNextOfClassWithin(const Tree* root, const CRuntimeClass* cls, bool includeSelf,
                                  bool searchChildren)
{
    return FindNextOfClassImpl(root, cls, includeSelf, searchChildren, false);
}

Tree* Tree::FindNextOfClassReverseWithin(const Tree* root, const CRuntimeClass* cls,
                                         bool includeSelf, bool searchChildren)
{
    return FindNextOfClassImpl(root, cls, includeSelf, searchChildren, true);
}

Tree* Tree::FindPrevOfClass(const CRuntimeClass* cls, bool includeSelf, bool searchChildren)
{
    for (Tree* n = this; n; n = n->m_pParent) {
        if (includeSelf && Matches(n, cls))
            return n;
        for (Tree* s = n->m_pPrev; s; s = s->m_pPrev) {
            if (searchChildren) {
                if (Tree* found = s->FindLastOfClass(cls, true))
                    return found;
            } else if (Matches(s, cls)) {
                return s;
            }
        }
        includeSelf = searchChildren = true;
    }
    return nullptr;
}

int Tree::Walk(Tree* node, Visitor* visitor, bool includeSelf, bool plain)
{
    const bool forward = plain || visitor->IsForward();
    WalkScope scope(node, forward);
    WalkCursor& cursor = scope.Cursor();
    if (includeSelf) {
        const int r = visitor->AcceptObject(node);
        if (plain && r != WALK_CONTINUE)
            return r;
        if (r == WALK_STOP)
            return WALK_STOP;
        if (r == WALK_SKIP_CHILDREN || !cursor.current)
            return WALK_CONTINUE;
    }
    for (Tree* child = forward ? node->m_pFirstChild : node->GetLastChild(); child;
         child = cursor.pending) {
        cursor.pending = forward ? child->m_pNext : child->m_pPrev;
        const int r = Walk(child, visitor, true, plain);
        if (plain ? r != WALK_CONTINUE : r == WALK_STOP)
            return r;
    }
    return WALK_CONTINUE;
}

int Tree::Visit(Tree* node, Visitor* visitor, bool includeSelf)
{
    if (!visitor)
        return WALK_STOP;
    return node ? Walk(node, visitor, includeSelf, false) : WALK_CONTINUE;
}

int Tree::VisitInOrder(Tree* node, Visitor* visitor)
{
    if (!visitor)
        return WALK_STOP;
    return node ? Walk(node, visitor, true, true) : WALK_CONTINUE;
}

void Tree::RepairLinks()
{
    for (Tree* n = this; n;) {
        if (n->m_pFirstChild) {
            if (n->m_pFirstChild->m_pParent != n)
                n->m_pFirstChild = nullptr;
            else
                n->m_pFirstChild->RepairLinks();
        }
        Tree* next = n->m_pNext;
        if (next && next->m_pPrev != n) {
            n->m_pNext = nullptr;
            return;
        }
        n = next;
    }
}
