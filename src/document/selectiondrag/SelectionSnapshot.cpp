#include "document/selectiondrag/SelectionSnapshot.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"

void SelectionSnapshot::Init(TileEngine* tileEngine, Selection* selection)
{
    if (!tileEngine || !selection)
        return;
    m_tileEngine = tileEngine;
    m_selection = selection;
    m_customOrigin = selection->HasCustomOrigin();
    m_boundsCached = selection->AreBoundsCached();
    m_dragOriginSpread = selection->GetOriginSpreadForDrag();
    m_originSpread = selection->GetOriginSpread();
    m_origin = selection->GetOrigin();
    m_bounds = selection->GetBounds();
}

// Through the view: out of one spread's coordinates, into the other's.
CPoint SelectionSnapshot::Carry(CPoint point, const Spread* from, const Spread* to) const
{
    if (from == to || !from || !to)
        return point;
    const CPoint inView = m_tileEngine->GetSpreadToViewTransform(from).Applied(point);
    return m_tileEngine->GetViewToSpreadTransform(to).Applied(inView);
}

void SelectionSnapshot::Update()
{
    if (!m_tileEngine || !m_selection)
        return;
    Spread* target = nullptr;
    CPoint origin = m_origin;
    if (DrawObject* single = m_selection->GetSingleObject()) {
        target = DynamicDowncast<Spread>(static_cast<CObject*>(single->GetSpread()));
        origin = Carry(m_origin, m_originSpread, target);
    } else if (m_keepSpread) {
        target = m_dragOriginSpread;
    } else {
        target = m_selection->GetFirstParent();
        origin = Carry(m_origin, m_dragOriginSpread, target);
    }
    if (m_customOrigin)
        m_selection->SetOrigin(target, origin);
    if (m_boundsCached)
        m_selection->RestoreCachedBounds(m_originSpread, m_bounds);
}
