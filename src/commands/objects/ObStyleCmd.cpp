#include "commands/objects/ObStyleCmd.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"

void ObStyleCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Swap();
}

void ObStyleCmd::Swap()
{
    DrawObject* object = GetSingleObject();
    if (!object)
        return;
    Kernel::CPtr<ObStyle> taken(object->GetObjectStyle());
    object->SetObjectStyle(m_style.get());
    m_style = std::move(taken);
}
