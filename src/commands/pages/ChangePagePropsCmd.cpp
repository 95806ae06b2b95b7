#include "commands/pages/ChangePagePropsCmd.h"

#include "document/Spread.h"

#include <utility>

ChangePagePropsCmd::ChangePagePropsCmd(KendrelDoc* document, Spread* spread, int32_t width, int32_t height,
                                       std::wstring name)
    : ChangePageSizeCmd(document, spread, width, height), m_master(spread), m_name(std::move(name))
{
}

void ChangePagePropsCmd::Swap()
{
    ChangePageSizeCmd::Swap();
    if (!m_master)
        return;
    std::wstring previous = m_master->GetMasterSpreadName();
    m_master->SetMasterSpreadName(std::exchange(m_name, std::move(previous)));
}
