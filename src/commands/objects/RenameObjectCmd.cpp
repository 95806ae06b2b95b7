#include "commands/objects/RenameObjectCmd.h"

#include "commands/CmdHints.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"

RenameObjectCmd::RenameObjectCmd(DrawObject* object, std::wstring name)
    : m_object(object), m_former(object ? object->GetObjectName() : std::wstring()), m_name(std::move(name))
{
}

void RenameObjectCmd::SetName(const std::wstring& name)
{
    if (!m_object)
        return;
    m_object->SetObjectName(name);
    if (KendrelDoc* document = m_object->GetDocument())
        document->OnHint(CmdHint::kObjectChanged, m_object);
}
