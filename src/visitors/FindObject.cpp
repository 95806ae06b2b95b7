#include "visitors/FindObject.h"

int FindObject::VisitObject(Tree* node)
{
    if (node != m_wanted)
        return WALK_CONTINUE;
    m_found = true;
    return WALK_STOP;
}

bool IsObjectInDocument(KendrelDoc* document, const Tree* object)
{
    FindObject finder(object);
    finder.VisitDocument(document);
    return finder.IsFound();
}
