#include "visitors/SymbioteCollectorVisitor.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "objects/Symbiote.h"

int SymbioteCollectorVisitor::VisitItem(Tree* object)
{
    if (const DrawObject* d = DrawObject::AsDrawObject(object))
        m_list.insert(m_list.end(), d->GetSymbiotes().begin(), d->GetSymbiotes().end());
    return WALK_CONTINUE;
}

int SymbioteCollectorVisitor::VisitPageContent(Spread* spread)
{
    if (!spread)
        return WALK_CONTINUE;
    for (Layer* layer = spread->GetFirstLayer(); layer; layer = spread->GetNextLayer(layer))
        VisitItem(layer);
    return Visitor::VisitPageContent(spread);
}

int CollectSymbiotes(KendrelDoc* document, DrawObject::SymbioteList& list)
{
    SymbioteCollectorVisitor collector(list);
    return collector.VisitDocument(document);
}

void CleanUpSymbiotes(KendrelDoc* document)
{
    DrawObject::SymbioteList collected;
    CollectSymbiotes(document, collected);
    Symbiote::CleanUp(collected);
}
