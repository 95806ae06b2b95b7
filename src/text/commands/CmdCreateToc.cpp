#include "text/commands/CmdCreateToc.h"

#include "text/TocDefinitions.h"

void CmdCreateToc::Put(bool onlyTaken)
{
    if ((m_taken || !onlyTaken) && !m_list.Contains(m_atts.get()))
        m_list.Add(m_atts.get());
    m_taken = false;
}

void CmdCreateToc::Take()
{
    m_taken = m_list.Remove(m_atts.get());
}
