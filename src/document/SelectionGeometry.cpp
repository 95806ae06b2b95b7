// Selection: transform origin, bounds, frame handles and the questions asked
// of every selected object.
#include "document/Selection.h"

#include "document/Layer.h"
#include "document/Page.h"
#include "document/core/IDocModel.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>
#include <array>

namespace {

Spread* SpreadOfObject(DrawObject* object)
{
    return object ? DynamicDowncast<Spread>(static_cast<CObject*>(object->GetSpread())) : nullptr;
}

// The object, or a member of a group at any depth, is HTML text.
bool HoldsHtmlText(const DrawObject& object)
{
    if (object.IsHtmlText())
        return true;
    if (!object.IsGroup())
        return false;
    for (const Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling())
        if (const auto* member = dynamic_cast<const DrawObject*>(t); member && HoldsHtmlText(*member))
            return true;
    return false;
}

} // namespace

template <class BoxOf>
CRect Selection::UnionOn(const Spread* spread, const O2DLtGeneral& transform, BoxOf box) const
{
    CRect result;
    bool any = false;
    for (const Entry& e : m_entries) {
        if (!e.object || SpreadOfObject(e.object) != spread)
            continue;
        CRect r = e.object->GetTotalTransform().Applied(box(*e.object));
        transform.ApplyTo(r);
        r = r.Normalized();
        if (!any)
            result = r;
        else
            result.UnionRect(result, r);
        any = true;
    }
    return any ? result : CRect();
}

CRect Selection::GetBoundingRect(const Spread* spread, const O2DLtGeneral& transform) const
{
    return UnionOn(spread, transform, [](DrawObject& o) { return o.GetBBox(); });
}

CRect Selection::GetVisibleBoundingRect(const Spread* spread, const O2DLtGeneral& transform) const
{
    return UnionOn(spread, transform, [](DrawObject& o) { return o.GetVisibleBBox(); });
}

CRect Selection::GetPathBoundingRect(const Spread* spread, const O2DLtGeneral& transform) const
{
    return UnionOn(spread, transform, [](DrawObject& o) { return o.GetPathBBox(); });
}

CRect Selection::GetTextBounds(const Spread* spread, const O2DLtGeneral& transform) const
{
    return UnionOn(spread, transform, [](DrawObject& o) {
        return o.HasText() ? o.GetEffectBounds(o.GetBBox()) : o.GetVisibleBBox();
    });
}

void Selection::TransformOrigin(const O2DLtGeneral& transform)
{
    if (GetCount() >= 2 && m_originSet)
        transform.ApplyTo(m_origin);
}

O2DLtGeneral Selection::GetTransform()
{
    if (DrawObject* single = GetSingleObject())
        return single->GetTotalTransform();
    Spread* parent = GetFirstParent();
    return parent ? static_cast<DrawObject*>(parent)->GetTotalTransform() : O2DLtGeneral();
}

O2DLtGeneral Selection::GetTransformUpTo(const DrawObject* object, const DrawObject* ancestor)
{
    O2DLtGeneral result;
    for (const Tree* t = object; t && t != ancestor; t = t->GetParent()) {
        const auto* d = dynamic_cast<const DrawObject*>(t);
        if (!d)
            break;
        result.Combine(d->GetLocalTransform());
    }
    return result;
}

O2DLtScale Selection::GetScale() const
{
    const DrawObject* single = GetSingleObject();
    return single ? single->GetScale() : O2DLtScale();
}

bool Selection::GetNaturalSize(CSize& size) const
{
    const DrawObject* single = GetSingleObject();
    if (!single)
        return false;
    size = single->GetNaturalSize();
    return true;
}

CRect Selection::GetBounds()
{
    if (DrawObject* single = GetSingleObject())
        return single->GetSpreadBounds();
    if (m_boundsValid)
        return m_bounds;
    DrawObject* first = GetObjectAt(0);
    if (!first)
        return CRect();
    m_boundsSpread = SpreadOfObject(first);
    m_bounds = GetBoundingRect(m_boundsSpread);
    m_boundsValid = true;
    return m_bounds;
}

void Selection::ClearCachedBounds()
{
    m_boundsValid = false;
    m_boundsSpread = nullptr;
}

CPoint Selection::GetOrigin()
{
    if (DrawObject* single = GetSingleObject())
        return single->GetTotalTransform().Applied(single->GetRotationCentre());
    if (m_originSet)
        return m_origin;
    // Recomputed each time until someone sets it.
    m_origin = GetBounds().CenterPoint();
    return m_origin;
}

void Selection::SetOrigin(Spread* spread, CPoint point)
{
    if (DrawObject* single = GetSingleObject()) {
        single->SetRotationCentre(single->GetLocalTransform().GetInverse().Applied(point));
        return;
    }
    m_originSet = true;
    m_originSpread = spread;
    m_origin = point;
}

bool Selection::ResetOrigin(bool selectionOnly)
{
    if (DrawObject* single = GetSingleObject(); single && !selectionOnly) {
        const bool wasSet = single->IsRotationCentreSet();
        single->ClearRotationCentre();
        return wasSet;
    }
    m_originSet = false;
    return false;
}

bool Selection::HasCustomOrigin() const
{
    if (DrawObject* single = GetSingleObject())
        return single->IsRotationCentreSet();
    return m_originSet;
}

Spread* Selection::GetOriginSpread() const
{
    if (DrawObject* single = GetSingleObject())
        return SpreadOfObject(single);
    return m_boundsValid ? m_boundsSpread : nullptr;
}

Spread* Selection::GetOriginSpreadForDrag()
{
    if (DrawObject* single = GetSingleObject())
        return SpreadOfObject(single);
    if (!m_originSet)
        m_originSpread = GetOriginSpread();
    return m_originSpread;
}

void Selection::RestoreCachedBounds(Spread* spread, const CRect& bounds)
{
    m_boundsSpread = spread;
    m_bounds = bounds;
    m_boundsValid = true;
}

CRect Selection::GetBoundsForSnapping(DrawObject* object)
{
    if (!object)
        object = GetSingleObject();
    CRect r = object ? object->GetBBox(true) : GetBoundingRect(SpreadOfObject(GetObjectAt(0)));
    return CRect(0, 0, r.Width(), r.Height());
}

CPoint Selection::GetHandlePoint(int code)
{
    CRect r;
    if (DrawObject* single = GetSingleObject())
        r = single->GetSpreadBounds();
    else
        r = GetBounds();
    const int32_t cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    switch (code) {
    case kTopCentre: return {cx, r.top};
    case kBottomCentre: return {cx, r.bottom};
    case kMiddleLeft: return {r.left, cy};
    case kMiddleRight: return {r.right, cy};
    case kTopLeft: return {r.left, r.top};
    case kTopRight: return {r.right, r.top};
    case kBottomLeft: return {r.left, r.bottom};
    case kBottomRight: return {r.right, r.bottom};
    case kCentre: return {cx, cy};
    case kOrigin: return GetOrigin();
    default: return {-1, -1};
    }
}

int Selection::GetOriginHandle()
{
    if (!HasCustomOrigin())
        return kNoCustomOrigin;
    const CPoint origin = GetOrigin();
    static constexpr std::array<int, 9> order = {kTopLeft,   kTopCentre,  kTopRight,     kMiddleLeft, kCentre,
                                                 kMiddleRight, kBottomLeft, kBottomCentre, kBottomRight};
    for (int code : order)
        if (GetHandlePoint(code) == origin)
            return code;
    return kOrigin;
}

void Selection::SetOriginToHandle(int code)
{
    if (code == kNoCustomOrigin) {
        ResetOrigin(false);
        return;
    }
    if (code == kOrigin)
        return;
    const CPoint point = GetHandlePoint(code);
    SetOrigin(GetFirstParent(), point);
}

bool Selection::IsGroupLike() const
{
    if (m_groupedMode || GetCount() >= 2)
        return true;
    DrawObject* single = GetSingleObject();
    return single && single->IsGroup();
}

bool Selection::AnyCanFill() const
{
    if (IsEmpty())
        return true;
    if (DrawObject* single = GetSingleObject())
        return single->CanHaveFill();
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.object->CanHaveFill(); });
}

bool Selection::AnyCanTakeLine() const
{
    if (IsEmpty())
        return true;
    if (DrawObject* single = GetSingleObject())
        return single->CanHaveLine();
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.object->CanHaveLine(); });
}

bool Selection::AnyCanTakeTransparency() const
{
    if (IsEmpty())
        return true;
    if (DrawObject* single = GetSingleObject())
        return single->CanTakeTransparency();
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [](const Entry& e) { return e.object->CanTakeTransparency(); });
}

bool Selection::AnyCanTakeBorder() const
{
    return IsEmpty() ||
           std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.object->AllowsBorderPage(); });
}

bool Selection::AllHtmlCompatible() const
{
    return !IsEmpty() &&
           std::all_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.object->IsHtmlText(); });
}

bool Selection::AnyHtmlCompatible() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return HoldsHtmlText(*e.object); });
}

DrawObject* Selection::GetFirstMergeArea() const
{
    for (const Entry& e : m_entries)
        if (DrawObject* area = e.object->GetMergeArea())
            return area;
    return nullptr;
}

O2DLtGeneral Selection::GetFrameTransform(const SpreadToView& spreadToView, DrawObject* object)
{
    if (!object)
        object = GetSingleObject();
    O2DLtGeneral result;
    const Spread* spread = nullptr;
    if (object) {
        const CRect box = object->GetEffectBounds(object->GetBBox(true));
        result = O2DLtGeneral(O2DLtTranslate(box.left, box.top));
        result.Combine(object->GetTotalTransform());
        spread = SpreadOfObject(object);
    } else {
        spread = GetFirstParent();
        const CRect box = GetBoundingRect(spread);
        result = O2DLtGeneral(O2DLtTranslate(box.left, box.top));
    }
    if (spreadToView && spread)
        result.Combine(spreadToView(spread));
    return result;
}

O2DLtGeneral Selection::GetRelativeFrameTransform(const SpreadToView& spreadToView, DrawObject* object)
{
    if (!object)
        object = GetSingleObject();
    if (!object) {
        const CRect box = GetBoundingRect(GetFirstParent());
        return O2DLtGeneral(O2DLtTranslate(box.left, box.top));
    }
    const CRect box = object->GetEffectBounds(object->GetBBox(true));
    O2DLtGeneral result(O2DLtTranslate(box.left, box.top));
    result.Combine(object->GetTotalTransform());
    const Spread* first = GetFirstParent();
    const Spread* own = SpreadOfObject(object);
    if (spreadToView && first && own && first != own) {
        // The object's spread placed in the view, then back into the first
        // parent's coordinates.
        result.Combine(spreadToView(own));
        result.Combine(spreadToView(first).GetInverse());
    }
    return result;
}

bool Selection::AllCanTakeLine() const
{
    return std::all_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.object->CanHaveLine(); });
}

bool Selection::AnyObjectLocked() const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.object->IsLocked(); });
}

bool Selection::AllOnOneParent() const
{
    if (IsEmpty())
        return true;
    const Tree* parent = m_entries.front().object->GetParent();
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [parent](const Entry& e) { return e.object->GetParent() == parent && e.object->CanRotate(); });
}

bool Selection::AllOnOneParentWithKind() const
{
    if (!AllOnOneParent() || IsEmpty())
        return AllOnOneParent();
    DrawObject* spread = m_entries.front().object->GetSpread();
    return std::all_of(m_entries.begin(), m_entries.end(),
                       [spread](const Entry& e) { return e.object->GetSpread() == spread; });
}

bool Selection::AllObjectsCanMove() const
{
    return std::all_of(m_entries.begin(), m_entries.end(), [](const Entry& e) { return e.object->CanMove(); });
}

bool Selection::CanResizeWidth() const
{
    DrawObject* single = GetSingleObject();
    return !single || single->CanResizeWidth();
}

bool Selection::CanResizeHeight() const
{
    DrawObject* single = GetSingleObject();
    return !single || single->CanResizeHeight();
}

bool Selection::MustKeepAspect(const CSize& size) const
{
    const DrawObject* single = GetSingleObject();
    return single && single->MustKeepAspect(size);
}

bool Selection::AllUntransformed() const
{
    for (const Entry& e : m_entries) {
        if (!e.object->CanSkew())
            return false;
        if (e.object->IsTurnedOrSkewed())
            return GetCount() == 1;
    }
    return true;
}

bool Selection::CanBeGrouped() const
{
    return std::none_of(m_entries.begin(), m_entries.end(),
                        [](const Entry& e) { return e.object->GetInlineHolder() != nullptr; });
}

bool Selection::MixesInnerSpreads() const
{
    const DrawObject* inner = nullptr;
    bool first = true;
    for (const Entry& e : m_entries) {
        const DrawObject* container = nullptr;
        for (Tree* t = e.object->GetParent(); t; t = t->GetParent())
            if (auto* d = dynamic_cast<DrawObject*>(t); d && d->IsInnerSpread()) {
                container = d;
                break;
            }
        if (!first && container != inner)
            return true;
        inner = container;
        first = false;
    }
    return false;
}

bool Selection::CanGroup()
{
    if (!GetFirstParent() || HasSeveralParents() || IsSingleThreeDPart() || !CanBeGrouped())
        return false;
    // Objects inside and outside a form or panel never group together.
    if (MixesInnerSpreads())
        return false;
    if (AnyGroupedOrInline() && (!AllSameParent() || AllChildrenOfParent()))
        return false;
    return true;
}

void Selection::NormaliseForDelete()
{
    // Forms and panels go last so that their contents leave before them;
    // only the first repeating area follows the ordinary objects, the others
    // keep their places. The container classes live above this library and
    // are known here by their registered names.
    auto isKind = [](const Entry& e, const char* name) {
        const CRuntimeClass* cls = CRuntimeClass::FromName(name);
        return cls && e.object && e.object->IsKindOf(cls);
    };
    auto area = std::find_if(m_entries.begin(), m_entries.end(),
                             [](const Entry& e) { return e.object && e.object->GetMergeArea() == e.object; });
    if (area != m_entries.end())
        std::rotate(area, area + 1, m_entries.end());
    std::stable_partition(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return !isKind(e, "WebFormObject") && !isKind(e, "WebPanelObject");
    });
}

void Selection::SetLabelOfAll(const std::wstring& label)
{
    for (const Entry& e : m_entries)
        e.object->SetLabel(label);
}

namespace {

// Document order: each spread's layers and their objects depth first;
// hidden layers are passed over.
void Collect(Tree* node, const std::unordered_map<const DrawObject*, int>& wanted, std::vector<DrawObject*>& found)
{
    for (Tree* t = node ? node->GetFirstChild() : nullptr; t; t = t->GetNextSibling()) {
        if (auto* layer = dynamic_cast<Layer*>(t); layer && layer->GetInfo() && !layer->GetInfo()->IsVisible())
            continue;
        if (auto* object = dynamic_cast<DrawObject*>(t); object && wanted.contains(object))
            found.push_back(object);
        Collect(t, wanted, found);
    }
}

} // namespace

void Selection::Validate()
{
    std::vector<Tree*> roots;
    if (m_document) {
        for (int i = 0; i < m_document->GetMasterSpreadCount(); ++i)
            roots.push_back(m_document->GetMasterSpread(i));
        for (int i = 0; i < m_document->GetSpreadCount(); ++i)
            roots.push_back(m_document->GetSpread(i));
        roots.push_back(m_document->GetModeSpread(false));
    }
    ValidateOver(roots);
}

bool Selection::ValidateInView(Spread* viewSpread)
{
    if (!viewSpread)
        return false;
    std::vector<Tree*> roots{viewSpread};
    if (m_document)
        if (Spread* mode = m_document->GetModeSpread(false); mode && mode != viewSpread)
            roots.push_back(mode);
    ValidateOver(roots);
    return true;
}

void Selection::ValidateOver(const std::vector<Tree*>& roots)
{
    const std::unordered_map<const DrawObject*, int> wanted = m_counts;
    DrawObject* lastAdded = m_lastAdded;
    Clear();
    DropDerived();
    std::vector<DrawObject*> found;
    for (Tree* root : roots)
        Collect(root, wanted, found);
    for (DrawObject* object : found)
        Add(object);
    // The last added stays only while it is still selected: an object gone
    // from the document may be gone for good.
    m_lastAdded = lastAdded && m_counts.contains(lastAdded) ? lastAdded : nullptr;
}

bool Selection::CollectTouchedPages(std::vector<int>& pages) const
{
    pages.clear();
    Selection copy(*this);
    copy.Validate();
    copy.SortBySpread();
    const IDocModel* model = m_document ? m_document->GetDocModel() : nullptr;
    for (Spread* spread = copy.GetFirstParent(); spread; spread = copy.GetNextParent(spread)) {
        if (spread->IsMasterSpread())
            break;
        const int first = model ? model->GetFirstPageNumber(spread) : 0;
        for (int p = 0; p < spread->GetPageCount(); ++p) {
            const Page* page = spread->GetPage(p);
            if (!page)
                continue;
            const CRect rect = page->GetRect();
            for (const Entry& e : copy.m_entries) {
                if (SpreadOfObject(e.object) != spread)
                    continue;
                CRect overlap;
                if (overlap.IntersectRect(e.object->GetSpreadBounds(), rect)) {
                    pages.push_back(first + p);
                    break;
                }
            }
        }
    }
    return !pages.empty();
}
