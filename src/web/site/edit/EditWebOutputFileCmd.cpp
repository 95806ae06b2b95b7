#include "web/site/edit/EditWebOutputFileCmd.h"

#include "attributes/WebOutputFile.h"
#include "platform/common/OCResString.h"

std::wstring EditWebOutputFileCmd::GetDescription(int) const
{
    return OCResString::TextOr(2546, L"Rename web file");
}

void EditWebOutputFileCmd::Exchange()
{
    if (!m_file)
        return;
    std::wstring old = m_file->GetFileName();
    m_file->SetFileName(m_name);
    m_name = std::move(old);
}
