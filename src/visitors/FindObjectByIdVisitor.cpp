#include "visitors/FindObjectByIdVisitor.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

FindObjectByIdVisitor::FindObjectByIdVisitor(const std::wstring& id, Spread* spread) : Visitor(0, true), m_id(id)
{
    if (spread && !spread->IsMasterSpread()) {
        if (KendrelDoc* document = spread->GetDocument())
            m_spreadIndex = document->IndexOfSpread(spread, false);
        m_pageNumber = m_spreadIndex;
    }
}

int FindObjectByIdVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (object->GetObjectID() != m_id)
        return WALK_CONTINUE;
    DrawObject* spread = object->GetSpread();
    if (!spread)
        return WALK_CONTINUE;
    if (!spread->IsMasterSpread() && m_spreadIndex >= 0 && object->IsLinkedToPage(m_spreadIndex, m_pageNumber))
        return WALK_CONTINUE;
    m_result = object;
    return WALK_STOP;
}

DrawObject* FindObjectById(const std::wstring& id, Spread* spread)
{
    FindObjectByIdVisitor finder(id, spread);
    finder.VisitRepeatedItems(spread, false);
    return finder.GetResult();
}
