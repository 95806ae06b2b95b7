#include "commands/html/ReplaceAnnotationsCmd.h"

#include "web/export/code/HTMLAnnotationListOwner.h"

#include <utility>

void ReplaceAnnotationsCmd::Redo()
{
    if (!m_owner)
        return;
    HTMLAnnotationList aside = m_owner->GetFragments();
    for (const HTMLAnnotationElement& element : aside)
        m_owner->SetFragment(element.GetSlot(), L"");
    for (HTMLAnnotationElement element : m_list) {
        element.SetOwner(m_owner);
        HTMLAnnotationListOwner::StoreElement(element, true);
    }
    m_list = std::move(aside);
}
