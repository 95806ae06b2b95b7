#include "commands/objects/LinkRecords.h"

#include "objects/DrawObject.h"

void LinkRecords::DetachFrom(DrawObject& object)
{
    DetachOne(object);
    for (Tree* c = object.GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = DrawObject::AsDrawObject(c))
            DetachFrom(*d);
}

void LinkRecords::DetachOne(DrawObject& object)
{
    for (int i = 0; i < object.GetLinkCount(); ++i) {
        DrawObject* far = object.GetLink(i)->GetToObject();
        if (!far || far == &object)
            continue;
        for (int j = far->GetLinkCount(); j-- > 0;) {
            if (far->GetLink(j)->GetToObject() != &object)
                continue;
            m_links.push_back({far, far->TakeLink(j)});
        }
    }
}

void LinkRecords::Reattach()
{
    // Last taken first, so each far object gets its links in their old order.
    for (auto it = m_links.rbegin(); it != m_links.rend(); ++it)
        it->far->AddLink(std::move(it->link));
    m_links.clear();
}
