#include "document/Spread.h"

#include "document/Layer.h"
#include "visitors/VisitorObject.h"

VT_IMPLEMENT_SERIAL(Spread, DrawObject, 1)

#include "document/core/KendrelDoc.h"

// A copy belongs to no document until it is given one.
Spread::Spread(const Spread& other)
    : DrawObject(other), m_isMaster(other.m_isMaster), m_index(other.m_index)
{
}

Spread::~Spread()
{
    SetDocument(nullptr);
}

void Spread::SetDocument(KendrelDoc* document)
{
    if (document == m_document)
        return;
    if (m_document)
        m_document->RemoveTreeRoot(this);
    m_document = document;
    if (m_document)
        m_document->AddTreeRoot(this);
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
