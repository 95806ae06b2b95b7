#include "web/export/ids/ObjectIdUniqueVisitor.h"

#include "objects/DrawObject.h"
#include "web/export/ids/HtmlIds.h"
#include "web/export/ids/ObjectIdVisitor.h"

int ObjectIdUniqueVisitor::VisitDrawObject(Visited<DrawObject> visited)
{
    DrawObject* object = visited.Get();
    const std::wstring& id = object->GetObjectID();
    if (id.empty())
        return WALK_CONTINUE;
    for (DrawObject* other : m_collected.GetObjects()) {
        if (other != object && other->GetObjectID() == id) {
            object->SetObjectID({});
            ResetObjectHtmlId(m_document, object, false);
            break;
        }
    }
    return WALK_CONTINUE;
}
