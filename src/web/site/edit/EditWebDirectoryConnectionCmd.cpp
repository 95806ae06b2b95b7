#include "web/site/edit/EditWebDirectoryConnectionCmd.h"

#include "attributes/WebSiteDirectoryConnection.h"
#include "platform/common/OCResString.h"

std::wstring EditWebDirectoryConnectionCmd::GetDescription(int) const
{
    const std::wstring text = OCResString(2537).AsCString();
    return text.empty() ? L"Change web file directory" : text;
}

void EditWebDirectoryConnectionCmd::Exchange()
{
    if (!m_connection)
        return;
    std::wstring old = m_connection->GetSavedPath();
    m_connection->SetSavedPath(m_path);
    m_path = std::move(old);
}
