#include "commands/html/EditHtmlAttributesCmd.h"

#include "objects/DrawObject.h"

void EditHtmlAttributesCmd::SetWriteIds(DrawObject* object, int32_t forObject, int32_t forRows, int32_t forCells)
{
    m_kind = kWriteIds;
    m_object = object;
    m_forObject = forObject;
    m_forRows = forRows;
    m_forCells = forCells;
}

void EditHtmlAttributesCmd::Apply()
{
    if (m_kind != kWriteIds || !m_object)
        return;
    const int32_t object = m_object->GetWriteIdObject();
    const int32_t rows = m_object->GetWriteIdRow();
    const int32_t cells = m_object->GetWriteIdCell();
    m_object->SetWriteIds(m_forObject, m_forRows, m_forCells);
    m_forObject = object;
    m_forRows = rows;
    m_forCells = cells;
}
