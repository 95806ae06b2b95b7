#include "document/MasterPositions.h"

#include "document/Layer.h"
#include "document/Spread.h"

void MasterPositions::Capture(Spread* spread, int pagePosition)
{
    m_spread = spread;
    m_pagePosition = pagePosition;
    m_entries.clear();
    if (!spread)
        return;
    for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
        m_entries.push_back({l->GetInfo(), l->GetPageItem(pagePosition)});
}

void MasterPositions::Apply() const
{
    if (!m_spread)
        return;
    for (const Entry& e : m_entries)
        if (Layer* l = m_spread->FindLayerByInfo(e.info.get()))
            l->SetPageItem(m_pagePosition, e.master);
}
