#include "text/commands/CmdAlterToc.h"

void CmdAlterToc::Redo()
{
    Kernel::CPtr<Story::CTocAtts> former = m_definition->Clone();
    *m_definition = *m_other;
    m_other = former;
}
