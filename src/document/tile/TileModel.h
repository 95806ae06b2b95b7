#pragma once
// How the spreads of one view mode sit on the pasteboard. The tile engine
// owns one model at a time and asks it about placement, extent, hit routing
// and page navigation. Spreads are indexed from 0 in the model's own list;
// the engine keeps the current index.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"

#include <functional>
#include <string>
#include <vector>

namespace OrvelGDI {
class CRenderContext;
}
class CObject;
class DocModel;
class DrawObject;
class Selection;
class KendrelDoc;
class O2DPolyPolygon;
class Spread;
class TileEngine;

struct ViewScale {
    int numerator = 1;
    int denominator = 1;
    bool operator==(const ViewScale&) const = default;
};

class TileModel {
public:
    explicit TileModel(TileEngine& engine) : m_engine(engine) {}
    TileModel(const TileModel&) = delete;
    TileModel& operator=(const TileModel&) = delete;
    virtual ~TileModel() = default;

    // The document's page spreads; the master models list the masters.
    virtual Spread* GetSpreadAt(int index) const;
    Spread* GetSpread(int index) const { return GetSpreadAt(index); }
    Spread* GetCurrentSpread() const;
    virtual int GetSpreadCount() const;
    // The spread's index in this model's list; -1 when it is not listed.
    virtual int IndexOfSpread(const Spread* spread) const;
    virtual CRect GetExtent() = 0;
    virtual CRect GetCurrentSpreadBounds() { return GetExtent(); }
    // Whether the spread has a placement on the pasteboard at all.
    virtual bool IsSpreadPlaced(const Spread* spread) const;
    virtual bool IsGridLayout() const { return false; }
    virtual std::wstring GetPageLabel(int pageIndex) const;
    virtual bool CanInsertPages() const { return true; }
    virtual int GetSpreadIndexAtPoint(CPoint point) = 0;
    virtual int GetSpreadIndexInRect(const CRect& rect) = 0;
    // Paints the placed spreads; the context's transform maps the pasteboard.
    virtual void Draw(OrvelGDI::CRenderContext& /*rc*/) {}
    // Spread to pasteboard coordinates.
    virtual O2DLtGeneral GetSpreadTransform(int index) const;

    virtual void Reset() {}
    virtual void GoToPreviousPage();
    virtual void GoToNextPage();
    virtual bool IsAtHomePage() const;
    bool HasNextPage() const;
    bool HasPreviousPage() const;
    // The home page's index; -1 (nothing done) when there is none.
    virtual int GoToHomePage();
    virtual void GoToFirstPage();
    virtual void GoToLastPage();
    virtual void OnPagesRemoved() { GoToFirstPage(); }
    virtual void OnPagesAdded() { Refresh(); }
    virtual void OnLeaveSpread() {}
    virtual void OnEnterSpread();
    virtual void OnExtentChanging() {}
    virtual void OnExtentChanged() {}
    // An index above the count is ignored; the count itself is clamped by the engine.
    virtual void ShowSpreadIndex(int index);
    // The hint object is the document's (a selection for the selection hints).
    virtual void OnUpdate(int /*hint*/, CObject* /*object*/) {}
    // The container a dropped object should join; null lets the engine search.
    virtual DrawObject* FindHostForObject(DrawObject* /*object*/) { return nullptr; }
    // False when the engine is to draw the pasteboard.
    virtual bool DrawPasteboardBackground(OrvelGDI::CRenderContext& /*rc*/) { return false; }
    virtual bool OverridesPasteboard() const { return false; }
    virtual CRect GetZoomFitRect();
    // True asks the engine to refresh.
    virtual bool SetViewScale(ViewScale /*x*/, ViewScale /*y*/) { return false; }
    // The document page under a pasteboard point; -1 for none.
    virtual int GetPageNumberAtPoint(CPoint point);

    // The page objects under a pasteboard point (within the tolerance, in
    // document units) on the spread there, then on the pasteboard, topmost
    // first; true when any was found.
    virtual bool HitTestPoint(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance);
    // The page objects wholly inside a pasteboard rectangle on every placed
    // spread, then on the pasteboard.
    virtual bool HitTestRect(std::vector<DrawObject*>& hits, const CRect& rect);
    // As HitTestPoint, also taking objects with a connection port within
    // the tolerance (for the connector tool).
    virtual bool HitTestConnector(std::vector<DrawObject*>& hits, CPoint point, int32_t tolerance);
    // The page objects wholly inside a lasso (pasteboard coordinates) on
    // every placed spread, then on the pasteboard.
    virtual bool HitTestPolygon(std::vector<DrawObject*>& hits, const O2DPolyPolygon& lasso);
    // A master object hit through a page, with the page it shows under.
    struct MasterHit {
        DrawObject* object;
        int page;
    };
    // The objects of the masters showing under the point on the spread
    // there (not on a master or the pasteboard): visible layers from the
    // top, each layer's masters page by page.
    virtual bool HitTestMasters(std::vector<MasterHit>& hits, CPoint point, int32_t tolerance);
    // The object vertex nearest a pasteboard point on the spread under it
    // (HitTestVertexVisitor), leaving out the excluded selection's objects;
    // true when one was found, the vertex then differing from the point.
    virtual bool HitTestVertex(CPoint point, const Selection* excluded, int32_t tolerance, DrawObject*& object,
                               CPoint& vertex, int& kind);

protected:
    KendrelDoc* GetDocument() const;
    DocModel* GetDocModel() const;
    int GetCurrentIndex() const;
    void SetCurrentIndex(int index);
    void Refresh();
    // A spread's rectangle: the union of its pages.
    static CRect SpreadRect(const Spread* spread);
    // Walks the visible layers' objects, top layer and topmost object first.
    // The spread under the point, then the pasteboard, tested by `hit` with
    // the point in the spread's coordinates.
    bool HitTestAtPoint(std::vector<DrawObject*>& hits, CPoint point,
                        const std::function<bool(DrawObject&, CPoint)>& hit);
    static void CollectHits(Spread& spread, const std::function<bool(DrawObject&)>& hit,
                            std::vector<DrawObject*>& hits);

    TileEngine& m_engine;
    O2DLtGeneral m_identity;
};
