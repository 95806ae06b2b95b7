#include "tools/select/SelectHitTest.h"

#include "attributes/Hyperlink.h"
#include "document/MasterProxy.h"
#include "document/Page.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/CPageHint.h"
#include "objects/DrawObject.h"

SelectHitTest::SelectHitTest(Selection& selection, const TileEngine& tiles, const Options& options)
    : m_selection(selection), m_tiles(tiles), m_options(options), m_handles(options.unitsPerPixel)
{
    if (selection.IsEmpty())
        return;
    m_spread = selection.GetFirstParent();
    m_severalParents = selection.HasSeveralParents();
    m_oneParentWithKind = selection.AllOnOneParentWithKind();
    m_locked = selection.AnyObjectLocked();
    m_allCanMove = selection.AllObjectsCanMove();
    // Several objects of which one is turned or skewed: the side handles of
    // their common box would no longer pull straight.
    m_rotated = !selection.AllUntransformed();
    m_canResizeWidth = selection.CanResizeWidth();
    m_canResizeHeight = selection.CanResizeHeight();
    if (DrawObject* single = selection.GetSingleObject()) {
        m_box = single->GetBBox(true);
        m_toSpread = single->GetTotalTransform();
    } else {
        m_box = selection.GetBoundingRect(m_spread);
    }
}

bool SelectHitTest::IsEmpty() const
{
    return m_selection.IsEmpty();
}

CPoint SelectHitTest::ToSelectionFrame(CPoint point) const
{
    O2DLtGeneral t = m_tiles.GetViewToSpreadTransform(m_spread);
    t.Combine(m_toSpread.GetInverse());
    return t.Applied(point);
}

CPoint SelectHitTest::ToObjectFrame(DrawObject* object, CPoint point) const
{
    return m_tiles.GetViewToObjectTransform(object).Applied(point);
}

bool SelectHitTest::HandleAllowed(int handle, bool canResizeWidth, bool canResizeHeight, bool rotated)
{
    if (SelectHandles::IsCornerHandle(handle))
        return canResizeWidth && canResizeHeight;
    if (rotated)
        return false;
    if (handle == SelectHandles::kTop || handle == SelectHandles::kBottom)
        return canResizeHeight;
    return canResizeWidth;
}

bool SelectHitTest::AllowsHandle(int handle) const
{
    return HandleAllowed(handle, m_canResizeWidth, m_canResizeHeight, m_rotated);
}

int SelectHitTest::HitResizeHandles(CPoint point) const
{
    if (!m_options.showsResizeHandles || m_severalParents || IsEmpty() || (!m_canResizeWidth && !m_canResizeHeight))
        return -1;
    const auto squares = m_handles.HandleRects(m_box, true);
    return SelectHandles::HitHandle(squares, ToSelectionFrame(point), [this](int i) { return AllowsHandle(i); });
}

int SelectHitTest::HitRotationZones(CPoint point) const
{
    if (IsEmpty() || !m_oneParentWithKind)
        return -1;
    const auto zones = m_handles.HandleRects(m_box, true, SelectHandles::kRotationZoneInflate);
    return SelectHandles::HitHandle(
        zones, ToSelectionFrame(point), [this](int i) { return AllowsHandle(i); }, true);
}

bool SelectHitTest::HitRotationHandle(CPoint point) const
{
    if (IsEmpty() || m_severalParents)
        return false;
    return m_handles.RotationHandleRect(m_box, true).PtInRect(ToSelectionFrame(point));
}

bool SelectHitTest::HitMoveTab(CPoint point) const
{
    if (IsEmpty() || m_severalParents || !m_allCanMove)
        return false;
    return m_handles.MoveTabRect(m_box, m_toSpread).PtInRect(ToSelectionFrame(point));
}

bool SelectHitTest::HitRotationCentre(CPoint point) const
{
    if (IsEmpty() || !m_options.rotationCentreShown || !m_oneParentWithKind)
        return false;
    const CRect marker = m_handles.RotationCentreRect(m_selection.GetOrigin(), false);
    return marker.PtInRect(m_tiles.GetViewToSpreadTransform(m_spread).Applied(point));
}

int SelectHitTest::HitStickyMarkers(DrawObject* object, CPoint point) const
{
    const int sides = object->GetRotatedPossStickiness() | object->GetRotatedStickiness();
    if (!sides)
        return -1;
    const auto markers = m_handles.StickyMarkerRects(object->GetBBox(true), true);
    const CPoint p = ToObjectFrame(object, point);
    for (int i = 0; i < 12; ++i)
        if (markers[i].PtInRect(p) && (sides & SelectHandles::StickyMarkerSide(i)))
            return i;
    return -1;
}

bool SelectHitTest::HitOutlineBand(DrawObject* object, CPoint point) const
{
    if (IsEmpty())
        return false;
    return SelectHandles::HitOutlineBand(m_handles.HandleRects(object->GetBBox(true), true),
                                         ToObjectFrame(object, point));
}

bool SelectHitTest::HitObjectBox(DrawObject* object, CPoint point) const
{
    if (IsEmpty())
        return false;
    const CRect box = object->GetBBox(true);
    const CPoint p = ToObjectFrame(object, point);
    // The box's far edges belong to it too.
    return p.x >= box.left && p.x <= box.right && p.y >= box.top && p.y <= box.bottom;
}

int SelectHitTest::HitPageHint(CPoint point) const
{
    if (!m_options.pageHints)
        return 0;
    Spread* spread = m_tiles.GetSpreadAtPoint(point);
    if (!spread)
        return 0;
    const CPoint p = m_tiles.GetViewToSpreadTransform(spread).Applied(point);
    for (int i = 0; i < spread->GetPageHintCount(); ++i) {
        CPageHint* hint = spread->GetPageHint(i);
        // The box's parts at this zoom, whether or not it was drawn at it yet.
        hint->LayoutWindow(m_options.unitsPerPixel, std::nullopt);
        if (const int part = hint->HitTest(p, m_options.unitsPerPixel, nullptr))
            return part;
    }
    return 0;
}

int SelectHitTest::HitPageEdge(CPoint point) const
{
    if (m_options.hoverObject)
        return -1;
    Spread* spread = m_tiles.GetSpreadAtPoint(point);
    if (!spread || spread->GetPageCount() == 0)
        return -1;
    const CPoint p = m_tiles.GetViewToSpreadTransform(spread).Applied(point);
    return m_handles.PageEdgeHandle(spread->GetPage(0)->GetMarginRect(), p);
}

CRect SelectHitTest::HyperlinkBadgeRect() const
{
    DrawObject* single = m_selection.GetSingleObject();
    const Hyperlink* link = single ? single->GetHyperlink() : nullptr;
    if (!m_options.hyperlinkBadges || !single || !single->ShowsHyperlinkBadge() || !link ||
        link->GetType() == Hyperlink::kNone)
        return {};
    const CRect box = single->GetBBox(true);
    const CPoint at(box.left + m_handles.Px(4), box.top + m_handles.Px(8));
    return CRect(at, CSize{m_handles.Px(25), m_handles.Px(10)});
}

bool SelectHitTest::HitHyperlinkBadge(CPoint point) const
{
    const CRect badge = HyperlinkBadgeRect();
    return !badge.IsRectEmpty() && badge.PtInRect(ToObjectFrame(m_selection.GetSingleObject(), point));
}

bool SelectHitTest::HitMasterProxy(CPoint point) const
{
    const MasterProxy* proxy = m_options.masterProxy;
    if (!proxy || proxy->GetCount() == 0)
        return false;
    // Each master object's box where the page shows it.
    CRect bounds;
    for (const Selection::Entry& e : proxy->GetSelection().GetEntries())
        bounds.UnionRect(bounds, proxy->GetPageTransform(e.subIndex < 0 ? 0 : e.subIndex).Applied(e.object->GetSpreadBounds()));
    const CPoint p = m_tiles.GetViewToSpreadTransform(m_options.masterProxySpread).Applied(point);
    // The box, or the band round it that the handles of the box would give.
    if (bounds.Normalized().PtInRect(p))
        return true;
    return SelectHandles::HitOutlineBand(m_handles.HandleRects(bounds.Normalized(), true), p);
}

SelectHitTest::Result SelectHitTest::Classify(CPoint point)
{
    using namespace SelectHit;
    Result r;
    if (HitMoveTab(point)) {
        if (m_locked)
            r.kind = kLocked;
        else if (m_options.canMoveSelection)
            r.kind = kMoveEdge;
        return r;
    }
    if (HitRotationHandle(point) && m_selection.AllOnOneParent()) {
        r.kind = m_locked ? kLocked : kRotateHandle;
        r.overRotation = true;
        return r;
    }
    if (!m_locked && HitRotationCentre(point)) {
        r.kind = kRotationCentre;
        r.overRotation = true;
        return r;
    }
    if (HitMasterProxy(point)) {
        r.kind = kMasterProxy;
        return r;
    }
    if ((r.handle = HitResizeHandles(point)) >= 0) {
        if (m_locked)
            r.kind = kLocked;
        else if (m_options.altHeld)
            r.kind = m_selection.AllOnOneParent() ? kRotateHandle : kResizeHandle;
        else
            r.kind = kResizeHandle;
        return r;
    }
    const bool single = m_selection.GetCount() == 1;
    for (const Selection::Entry& e : m_selection.GetEntries()) {
        DrawObject* o = e.object;
        r.sticky = single ? HitStickyMarkers(o, point) : -1;
        if (r.sticky >= 0) {
            const int side = SelectHandles::StickyMarkerSide(r.sticky);
            r.kind = (o->GetRotatedPossStickiness() & side) ? kStickyOn : kStickyOff;
        } else if (m_options.canMoveSelection && o->CanMove() && HitOutlineBand(o, point)) {
            r.kind = kMoveEdge;
        } else if (m_options.canMoveSelection && o->CanMove() && HitObjectBox(o, point)) {
            r.kind = kObjectBody;
        }
        if (r.kind != kNone)
            break;
    }
    if (r.kind != kNone && m_locked)
        r.kind = kLocked;
    if (HitHyperlinkBadge(point))
        r.kind = kHyperlinkBadge;
    if (r.kind != kNone)
        return r;
    if ((r.handle = HitRotationZones(point)) >= 0) {
        r.kind = m_locked ? kLocked : kRotateHandle;
        r.overRotation = true;
        return r;
    }
    if (const int part = HitPageHint(point)) {
        r.kind = part == CPageHint::kIconPart ? kPageHint : kPageHintOther;
        return r;
    }
    if ((r.handle = HitPageEdge(point)) >= 0)
        r.kind = kPageEdge;
    return r;
}
