#include "document/Spread.h"

#include "document/Layer.h"
#include "visitors/VisitorObject.h"

VT_IMPLEMENT_SERIAL(Spread, DrawObject, 1)

Spread::Spread(const Spread& other)
    : DrawObject(other), m_document(other.m_document), m_isMaster(other.m_isMaster), m_index(other.m_index)
{
}

int Spread::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitSpread(this) : WALK_STOP;
}

Layer* Spread::GetFirstLayer() const
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (Layer* l = DynamicDowncast<Layer>(static_cast<CObject*>(c)))
            return l;
    return nullptr;
}
