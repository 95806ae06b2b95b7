#include "commands/pages/OrientPageCmd.h"

#include "commands/CmdHints.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

namespace {
enum : int { kPageSizeChanging = 34, kRefreshAll = 1 };
}

OrientPageCmd::OrientPageCmd(KendrelDoc* document, Spread* spread, bool landscape)
    : m_document(document), m_spread(spread), m_landscape(landscape)
{
}

void OrientPageCmd::Redo()
{
    if (!m_spread || m_spread->GetPageCount() == 0)
        return;
    if (m_document)
        m_document->OnHint(kPageSizeChanging, nullptr);
    const bool current = m_spread->GetPage(0)->IsLandscape();
    const CRect r = m_spread->GetPage(0)->GetRect();
    const bool changed = current != m_landscape;
    // The page's own (upright) size stays; the orientation shows it turned.
    m_spread->ResizePages(current ? r.Height() : r.Width(), current ? r.Width() : r.Height(), m_landscape, changed);
    m_landscape = current;
    if (m_document) {
        m_document->OnHint(kRefreshAll, nullptr);
        m_document->OnHint(CmdHint::kSecondary, nullptr);
    }
}
