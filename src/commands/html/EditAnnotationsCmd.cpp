#include "commands/html/EditAnnotationsCmd.h"

#include "web/export/code/HTMLAnnotationListOwner.h"

void EditAnnotationsCmd::Redo()
{
    HTMLAnnotationListOwner::ExchangeFragmentList(m_list);
}
