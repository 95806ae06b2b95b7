// Keeping connectors attached: after an object moved, the connectors linked
// to it move their ends to the links' new points.
#include "objects/DrawObject.h"

#include <algorithm>
#include <vector>

namespace {

// The objects updated in the current pass (GUI thread only).
std::vector<const DrawObject*>& PassList()
{
    static std::vector<const DrawObject*> list;
    return list;
}

void DropStaleLinks(DrawObject& object)
{
    for (int i = object.GetLinkCount(); i-- > 0;) {
        if (i >= object.GetLinkCount())
            continue; // an update removed links further down
        if (!object.UpdateLink(*object.GetLink(i)))
            object.TakeLink(i);
    }
}

} // namespace

bool DrawObject::UpdateLink(Link& link)
{
    DrawObject* target = link.GetToObject();
    if (IsConnector()) {
        if (!target || !target->IsConnector())
            return true;
        // Connectors never attach to connectors: drop both halves.
        for (int i = target->GetLinkCount(); i-- > 0;)
            if (target->GetLink(i)->GetToObject() == this)
                target->TakeLink(i);
        return false;
    }
    if (!target || !target->IsConnector())
        return false;
    DrawObject* spread = target->GetSpread();
    if (!spread || spread != GetSpread())
        return false;
    for (int i = 0; i < target->GetLinkCount(); ++i) {
        const Link* mirror = target->GetLink(i);
        if (mirror->GetToObject() == this && mirror->GetToPort() == link.GetFromPort())
            target->MoveLinkedEnd(mirror->GetPosition(), link.GetPosition());
    }
    return true;
}

void DrawObject::UpdateLinks(bool reset)
{
    std::vector<const DrawObject*>& list = PassList();
    if (reset)
        list.clear();
    if (std::find(list.begin(), list.end(), this) != list.end())
        return;
    list.push_back(this);
    DropStaleLinks(*this);
    UpdateChildLinks();
}

void DrawObject::UpdateChildLinks()
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c)) {
            d->UpdateChildLinks();
            DropStaleLinks(*d);
        }
}
