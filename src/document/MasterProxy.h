#pragma once
// Lets a page view edit objects of a master page while the user works on a
// page that shows that master: the view keeps one proxy while such objects
// are selected. Each entry is a master object with, as its sub-index, the
// index (within the page's spread) of the page it is shown on.
#include "document/Selection.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <vector>

class DrawObject;
class KendrelDoc;
class Layer;
class Spread;

class MasterProxy {
public:
    MasterProxy(KendrelDoc* document, const Selection& selection, DrawObject* pageObject, Layer* pageLayer);
    virtual ~MasterProxy() = default;
    MasterProxy(const MasterProxy&) = delete;
    MasterProxy& operator=(const MasterProxy&) = delete;

    // Adds each entry not yet present.
    void AddFrom(const Selection& selection);
    bool RemoveItem(DrawObject* object, int pageIndex);
    // Exact: each (object, page) entry of the selection; otherwise every
    // entry of each of its objects, on whatever page.
    bool RemoveObjects(const Selection& selection, bool exact);
    // Selection::SelectObject on the proxy's own selection; true when it is
    // empty afterwards (the view then deletes the proxy).
    bool SelectNode(DrawObject* node, bool exclusive, bool toggle = false, bool sort = false, int pageIndex = -1);
    // Drops each entry whose object has a page-local counterpart on the
    // proxy's page layer at the entry's page; true when none is left.
    bool RemoveDetached();
    void Clear() { m_selection.Clear(); }

    const Selection& GetSelection() const { return m_selection; }
    int GetCount() const { return m_selection.GetCount(); }
    DrawObject* GetFirstObject() const { return m_selection.GetObjectAt(0); }
    DrawObject* GetSelectedParent() const;
    Spread* GetPageSpread() const;
    void SetPageObject(DrawObject* object) { m_pageObject = object; }
    DrawObject* GetPageObject() const { return m_pageObject; }
    void SetPageLayer(Layer* layer) { m_pageLayer = layer; }
    Layer* GetPageLayer() const { return m_pageLayer; }

    // Places the master on the page of the first entry (identity without one).
    O2DLtGeneral GetTransform() const;
    // The master-to-page transform of one page of the page spread.
    O2DLtGeneral GetPageTransform(int pageIndex) const;
    // The union of the entries' boxes, each mapped onto its own page; an
    // empty selection leaves the rectangle as it is. With a spread-to-view
    // transform (the tile engine's), each box is mapped through it first.
    void GetBounds(CRect& bounds) const;
    void GetBoundsOnPage(CRect& bounds, const O2DLtGeneral& spreadTransform) const;

private:
    void UnionBounds(CRect& bounds, const O2DLtGeneral* spreadTransform) const;

    Selection m_selection;
    DrawObject* m_pageObject;
    Layer* m_pageLayer;
    KendrelDoc* m_document;
};
