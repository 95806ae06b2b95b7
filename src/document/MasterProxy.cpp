#include "document/MasterProxy.h"

#include "document/Layer.h"
#include "document/MasterPageDraw.h"
#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"
#include "objects/Symbiote.h"
#include "platform/geometry/O2DLtTranslate.h"

MasterProxy::MasterProxy(KendrelDoc* document, const Selection& selection, DrawObject* pageObject, Layer* pageLayer)
    : m_selection(document), m_pageObject(pageObject), m_pageLayer(pageLayer), m_document(document)
{
    AddFrom(selection);
}

void MasterProxy::AddFrom(const Selection& selection)
{
    for (const Selection::Entry& e : selection.GetEntries())
        if (!m_selection.Contains(e.object, e.subIndex))
            m_selection.Add(e.object, false, e.subIndex);
}

bool MasterProxy::RemoveItem(DrawObject* object, int pageIndex)
{
    m_selection.RemovePair(object, pageIndex);
    return true;
}

bool MasterProxy::RemoveObjects(const Selection& selection, bool exact)
{
    if (selection.IsEmpty())
        return true;
    for (const Selection::Entry& e : selection.GetEntries()) {
        if (exact) {
            m_selection.RemovePair(e.object, e.subIndex);
        } else {
            // An object shown on several pages goes from all of them.
            while (m_selection.IndexOf(e.object) >= 0)
                m_selection.Remove(e.object);
        }
    }
    return true;
}

bool MasterProxy::SelectNode(DrawObject* node, bool exclusive, bool toggle, bool sort, int pageIndex)
{
    m_selection.SelectObject(node, exclusive, toggle, sort, pageIndex);
    return m_selection.IsEmpty();
}

bool MasterProxy::RemoveDetached()
{
    Spread* spread = GetPageSpread();
    const IDocModel* model = m_document ? m_document->GetDocModel() : nullptr;
    const int firstPage = spread && model ? model->GetFirstPageIndex(spread) : 0;
    for (int i = m_selection.GetCount() - 1; i >= 0; --i) {
        DrawObject* object = m_selection.GetObjectAt(i);
        const int documentPage = m_selection.GetSubIndexAt(i) + firstPage;
        for (const auto& symbiote : object->GetSymbiotes()) {
            if (symbiote && m_pageLayer && symbiote->GetLayer() == m_pageLayer &&
                symbiote->GetPage() == documentPage) {
                m_selection.RemoveAt(i);
                break;
            }
        }
    }
    return m_selection.IsEmpty();
}

DrawObject* MasterProxy::GetSelectedParent() const
{
    DrawObject* first = GetFirstObject();
    return first ? first->GetDrawParent() : nullptr;
}

Spread* MasterProxy::GetPageSpread() const
{
    return m_pageObject ? DynamicDowncast<Spread>(static_cast<CObject*>(m_pageObject->GetSpread())) : nullptr;
}

O2DLtGeneral MasterProxy::GetPageTransform(int pageIndex) const
{
    Spread* spread = GetPageSpread();
    Page* page = spread ? spread->GetPage(pageIndex) : nullptr;
    CRect rect;
    CPoint offset;
    if (!page || !MasterPageDraw::GetMasterPlacement(rect, offset, m_document, *spread, *page, nullptr))
        return O2DLtGeneral();
    return O2DLtGeneral(O2DLtTranslate(offset.x, offset.y));
}

O2DLtGeneral MasterProxy::GetTransform() const
{
    return m_selection.IsEmpty() ? O2DLtGeneral() : GetPageTransform(m_selection.GetSubIndexAt(0));
}

void MasterProxy::UnionBounds(CRect& bounds, const O2DLtGeneral* spreadTransform) const
{
    if (m_selection.IsEmpty())
        return;
    // One transform per page index, made the first time the index is met.
    std::vector<O2DLtGeneral> transforms;
    std::vector<bool> made;
    CRect total;
    bool first = true;
    for (const Selection::Entry& e : m_selection.GetEntries()) {
        const size_t page = e.subIndex < 0 ? 0 : static_cast<size_t>(e.subIndex);
        if (page >= transforms.size()) {
            transforms.resize(page + 1);
            made.resize(page + 1, false);
        }
        if (!made[page]) {
            transforms[page] = GetPageTransform(static_cast<int>(page));
            made[page] = true;
        }
        // The object on the master (through its own and its groups' transforms),
        // onto the page, then through the view's transform.
        CRect box = e.object->GetSpreadBounds();
        transforms[page].ApplyTo(box);
        if (spreadTransform)
            spreadTransform->ApplyTo(box);
        if (first)
            total = box;
        else
            total.UnionRect(total, box);
        first = false;
    }
    bounds = total;
}

void MasterProxy::GetBounds(CRect& bounds) const
{
    UnionBounds(bounds, nullptr);
}

void MasterProxy::GetBoundsOnPage(CRect& bounds, const O2DLtGeneral& spreadTransform) const
{
    UnionBounds(bounds, &spreadTransform);
}
