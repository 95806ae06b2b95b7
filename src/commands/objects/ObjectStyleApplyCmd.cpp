#include "commands/objects/ObjectStyleApplyCmd.h"

#include "document/Selection.h"
#include "document/styling/SelectionAttributes.h"

void ObjectStyleApplyCmd::DoSelection(Selection& selection)
{
    if (!m_style)
        return;
    SetSelection(selection);
    SelectionAttributes attributes(&selection, m_mode != 0);
    attributes.ApplyAttributes(*m_style);
}
