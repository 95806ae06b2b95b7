#include "web/site/htmlcompat/ObjectHtmlIdCmd.h"

#include "objects/DrawObject.h"

void ObjectHtmlIdCmd::Exchange()
{
    std::wstring old = m_object->GetObjectID();
    m_object->SetObjectID(m_id);
    m_id = std::move(old);
}
