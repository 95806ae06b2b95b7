#include "commands/objects/ObjectStyleDetachCmd.h"

#include "document/Selection.h"

void ObjectStyleDetachCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    m_detacher.Detach(*GetSelection(), true);
}

void ObjectStyleDetachCmd::Redo()
{
    if (GetSelection())
        m_detacher.Detach(*GetSelection(), false);
}

void ObjectStyleDetachCmd::Undo()
{
    if (GetSelection())
        m_detacher.Restore(*GetSelection());
}
