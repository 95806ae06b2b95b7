#include "commands/site/SchemeColourNamesCmd.h"

#include "document/core/KendrelDoc.h"

void SchemeColourNamesCmd::Swap()
{
    if (!m_document)
        return;
    std::vector<std::wstring> previous = m_document->GetSchemeColourNames();
    m_document->SetSchemeColourNames(std::move(m_names));
    m_names = std::move(previous);
}
