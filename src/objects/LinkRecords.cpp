#include "objects/LinkRecords.h"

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
            m_links.push_back({far, far->TakeLink(j), j});
        }
    }
}

void LinkRecords::Reattach()
{
    // Last taken first, so each far object gets its links in their old order.
    for (auto it = m_links.rbegin(); it != m_links.rend(); ++it)
        it->far->InsertLink(it->index, std::move(it->link));
    m_links.clear();
}

void LinkRecords::HandOn(const DrawObject& from, DrawObject& other)
{
    std::vector<Held> kept;
    for (Held& held : m_links) {
        if (held.link->GetToObject() != &from) {
            kept.push_back(std::move(held));
            continue;
        }
        held.link->SetToObject(&other);
        held.far->AddLink(std::move(held.link));
    }
    m_links = std::move(kept);
}
