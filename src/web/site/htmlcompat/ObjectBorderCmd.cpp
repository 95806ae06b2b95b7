#include "web/site/htmlcompat/ObjectBorderCmd.h"

#include "attributes/Border.h"
#include "objects/DrawObject.h"

ObjectBorderCmd::ObjectBorderCmd(DrawObject* object, std::unique_ptr<Border> border)
    : m_object(object), m_border(std::move(border))
{
}

ObjectBorderCmd::~ObjectBorderCmd() = default;

void ObjectBorderCmd::Exchange()
{
    if (!m_object)
        return;
    std::unique_ptr<Border> previous = m_object->GetBorder() ? m_object->GetBorder()->Clone() : nullptr;
    m_object->SetBorder(m_border.get());
    m_border = std::move(previous);
}
