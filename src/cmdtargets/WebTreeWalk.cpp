#include "cmdtargets/WebTreeWalk.h"

#include "document/sitetree/WebTree.h"

namespace {

// The node after `node` in depth-first order, children first.
const Tree* Following(const Tree* node)
{
    if (const Tree* child = node->GetFirstChild())
        return child;
    for (const Tree* t = node; t; t = t->GetParent())
        if (const Tree* next = t->GetNextSibling())
            return next;
    return nullptr;
}

// The node before it: the previous sibling's last descendant, else the parent.
const Tree* Preceding(const Tree* node)
{
    const Tree* previous = node->GetPrevSibling();
    if (!previous)
        return node->GetParent();
    while (const Tree* last = previous->GetLastChild())
        previous = last;
    return previous;
}

template <class Step>
WebTree* Walk(const Tree* node, Step step)
{
    for (const Tree* t = node ? step(node) : nullptr; t; t = step(t))
        if (auto* web = dynamic_cast<const WebTree*>(t))
            return const_cast<WebTree*>(web);
    return nullptr;
}

} // namespace

WebTree* GetNextWebTreeNode(const Tree* node)
{
    return Walk(node, Following);
}

WebTree* GetPreviousWebTreeNode(const Tree* node)
{
    return Walk(node, Preceding);
}
