// The property-bag form of the child list.

#include "objects/Tree.h"

#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CrossCast.h"
#include "platform/kernel/IObjectSink.h"

bool Tree::GetChildrenProperties(IClassProperty* bag) const
{
    for (const Tree* c = m_pFirstChild; c; c = c->m_pNext) {
        IClassProperty* item = bag->AddProperty(IClassProperty::ITEM_TAG);
        if (const char* className = c->GetOutputRuntimeClassName())
            item->WriteObject(className, c);
    }
    return true;
}

// An object the bag already placed elsewhere (a shared reference) never
// becomes a child: it would have two owners.
bool Tree::AcceptsLoadedChild(const Tree* child) const
{
    return child && child != this && !child->m_pParent && !child->m_pPrev && !child->m_pNext &&
           !IsDescendantOf(child);
}

bool Tree::LoadChildren(IClassProperty* bag, IObjectSink* sink)
{
    Tree* last = GetLastChild();
    for (IClassProperty* item : bag->GetChildren(IClassProperty::ITEM_TAG)) {
        IPropHandler* handler = nullptr;
        int error = IClassProperty::READ_OK;
        const bool read = item->ReadObject(handler, sink, error);
        Tree* child = read ? Kernel::CrossCast<Tree>(handler) : nullptr;
        if (!child) {
            item->OnReadFailed(read ? IClassProperty::READ_UNKNOWN_CLASS : error, handler);
            if (sink) {
                IPropHandler* replacement = sink->Replace(item);
                child = dynamic_cast<Tree*>(replacement);
                if (!child)
                    delete replacement;
            }
        }
        if (!AcceptsLoadedChild(child))
            continue;
        child->m_pParent = this;
        child->m_pPrev = last;
        (last ? last->m_pNext : m_pFirstChild) = child;
        last = child;
    }
    return true;
}
