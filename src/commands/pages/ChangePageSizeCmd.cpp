#include "commands/pages/ChangePageSizeCmd.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

namespace {
enum : int { kPageSizeChanging = 34, kRefreshAll = 1 };
}

ChangePageSizeCmd::ChangePageSizeCmd(KendrelDoc* document, Spread* spread, int32_t width, int32_t height)
    : m_document(document), m_spread(spread), m_width(width), m_height(height)
{
}

void ChangePageSizeCmd::Swap()
{
    if (!m_spread || m_spread->GetPageCount() == 0)
        return;
    const CRect current = m_spread->GetPage(0)->GetRect();
    const bool landscape = m_spread->IsFirstPageLandscape();
    if (m_document)
        m_document->OnHint(kPageSizeChanging, nullptr);
    m_spread->ResizePages(m_width, m_height, m_landscape, false);
    if (m_document)
        m_document->OnHint(kRefreshAll, nullptr);
    m_width = current.Width();
    m_height = current.Height();
    m_landscape = landscape;
}
