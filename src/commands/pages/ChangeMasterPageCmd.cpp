#include "commands/pages/ChangeMasterPageCmd.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

namespace {
enum : int { kMastersChanged = 59 };
}

ChangeMasterPageCmd::ChangeMasterPageCmd(KendrelDoc* document, Layer* layer, int pageIndex, Spread* master)
    : m_document(document), m_layer(layer), m_pageIndex(pageIndex), m_master(master)
{
}

void ChangeMasterPageCmd::Redo()
{
    // Only the document's own masters, and only a page the layer has.
    if (!m_layer || m_pageIndex < 0 || m_pageIndex >= m_layer->GetPageSlotCount())
        return;
    if (m_master && m_document && m_document->IndexOfMasterSpread(m_master) < 0)
        return;
    Spread* shown = m_layer->GetPageItem(m_pageIndex);
    m_layer->SetPageItem(m_pageIndex, m_master);
    m_master = shown;
    m_layer->Invalidate();
    if (m_document)
        m_document->OnHint(kMastersChanged, nullptr);
}
