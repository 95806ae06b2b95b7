#include "visitors/ObjectLabelVisitor.h"

#include "document/Selection.h"
#include "objects/shapes/GroupObject.h"

int ObjectLabelVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (object->GetLabel() == m_label && m_selection)
        m_selection->Add(object, false, -1);
    if (!m_enterGroups && DynamicDowncast<GroupObject>(object.Get()))
        return WALK_SKIP_CHILDREN;
    return WALK_CONTINUE;
}
