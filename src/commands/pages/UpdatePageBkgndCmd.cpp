#include "commands/pages/UpdatePageBkgndCmd.h"

#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

namespace {
enum : int { kBackgroundChanging = 34, kRedrawAll = 1 };
}

UpdatePageBkgndCmd::UpdatePageBkgndCmd(KendrelDoc* document, const Spread& spread,
                                       std::unique_ptr<IPageBackground> background)
    : m_document(document), m_background(std::move(background)), m_master(spread.IsMasterSpread())
{
    m_index = document ? document->IndexOfSpread(&spread, m_master) : -1;
}

UpdatePageBkgndCmd::~UpdatePageBkgndCmd() = default;

void UpdatePageBkgndCmd::Swap()
{
    if (!m_document || m_index < 0)
        return;
    const int count = m_master ? m_document->GetMasterSpreadCount() : m_document->GetSpreadCount();
    if (m_index >= count)
        return;
    Spread* spread = m_master ? m_document->GetMasterSpread(m_index) : m_document->GetSpread(m_index);
    if (!spread)
        return;
    WebPageProperties& properties = spread->GetWebPageProperties();
    m_document->OnHint(kBackgroundChanging, nullptr);
    std::unique_ptr<IPageBackground> current =
        properties.GetBackground() ? properties.GetBackground()->ClonePageBackground() : nullptr;
    properties.SetBackground(std::move(m_background));
    m_background = std::move(current);
    m_document->OnHint(kRedrawAll, nullptr);
}
