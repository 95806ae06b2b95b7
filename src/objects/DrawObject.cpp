#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/ObStyle.h"
#include "attributes/WebExportInfo.h"
#include "document/core/KendrelDoc.h"
#include "objects/IInlineHolder.h"
#include "objects/SharedFills.h"
#include "objects/Symbiote.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/site/actions/WebActionList.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "visitors/VisitorObject.h"

#include <atomic>
#include <chrono>
#include <unordered_map>
#include <vector>

using namespace OrvelGDI;

VT_IMPLEMENT_RUNTIMECLASS(DrawObject, Tree, DrawObject::kSchema, nullptr)

template <>
const wchar_t* const Kernel::EnumTraits<ScaleOption>::c_names[] = {L"Proportional", L"Grid", L"No", L"Pinned", L""};
template <>
const wchar_t* const Kernel::EnumTraits<AttachOption>::c_names[] = {L"Start", L"Centre", L"End", L""};

namespace {

// Both absent, or both present and equal (owned pointers or attribute slots).
template <class P>
bool SameOptional(const P& a, const P& b)
{
    return (!a && !b) || (a && b && *a == *b);
}

} // namespace

DrawObject::DrawObject()
    : m_brushFill(SharedFills::None()),
      m_brushTransparency(SharedFills::NoTransparency()),
      m_penFill(SharedFills::None()),
      m_rememberedPenFill(SharedFills::Solid()),
      m_penTransparency(SharedFills::NoTransparency()),
      m_secondFill(SharedFills::None()),
      m_secondTransparency(SharedFills::NoTransparency()),
      m_lineStyle(SharedFills::DefaultLine()),
      m_rememberedLineStyle(SharedFills::DefaultLine()),
      m_label(DefaultLabel())
{
    ClearAnchorNames();
}

const std::wstring& DrawObject::DefaultLabel()
{
    // Every construction and every read asks: keep the text once the string
    // table gave it (until then, ask again each time).
    static std::atomic<const std::wstring*> cached{nullptr};
    if (const std::wstring* label = cached.load(std::memory_order_acquire))
        return *label;
    std::wstring text;
    if (!OCResString::Lookup(2129, text)) {
        static const std::wstring fallback(L"Unnamed");
        return fallback;
    }
    static const std::wstring found = text;
    cached.store(&found, std::memory_order_release);
    return found;
}

// The owned attributes start null here: CopyFrom gives each its copy, so
// copying a large group allocates them once rather than twice.
DrawObject::DrawObject(const DrawObject& source)
    : Tree(), ISubject(), HTMLAnnotationListOwner(), Connectable()
{
    CopyFrom(source);
    if (!m_secondFill)
        m_secondFill.SetShared(SharedFills::None());
    if (!m_secondTransparency)
        m_secondTransparency.SetShared(SharedFills::NoTransparency());
}

DrawObject::~DrawObject()
{
    if (GetHitCacheOwner() == this)
        ReleaseHitCache();
    // The records go in a fixed order: a decoration or hidden object may
    // still ask this object for its own while it dies.
    m_webExportInfo.reset();
    m_anchorInfo.reset();
    m_border.reset();
    m_decoration.reset();
    m_hyperlink.reset();
    DeleteHiddenChain();
    DetachSymbiotes();
    m_menuOptions.reset();
    m_navOptions.reset();
    m_webActions.reset();
    m_webFormInfo.reset();
    LeaveInlineHolder();
    // Tree's destructor deletes the children.
}

void DrawObject::LeaveInlineHolder()
{
    IInlineHolder* holder = std::exchange(m_inlineHolder, nullptr);
    if (!holder)
        return;
    // The story may drop its last reference on the glyph while taking it out.
    holder->AddRef();
    holder->SetObject(nullptr);
    holder->RemoveFromStory();
    holder->Release();
}

void DrawObject::DeleteHiddenChain()
{
    DrawObject* h = m_hiddenObject;
    m_hiddenObject = nullptr;
    while (h) {
        DrawObject* next = AsDrawObject(h->GetNextSibling());
        // The chain's links are sibling links without a parent: cut them so
        // that deleting one does not reach the next.
        h->Tree::Unlink();
        delete h;
        h = next;
    }
}

void DrawObject::AppendHiddenObject(DrawObject* object)
{
    object->RelinkChildren();
    if (!m_hiddenObject) {
        m_hiddenObject = object;
        return;
    }
    DrawObject* last = m_hiddenObject;
    while (DrawObject* next = AsDrawObject(last->GetNextSibling()))
        last = next;
    last->Tree::InsertAfter(object);
}

DrawObject* DrawObject::TakeHiddenObject(DrawObject* object)
{
    for (DrawObject* h = m_hiddenObject; h; h = AsDrawObject(h->GetNextSibling())) {
        if (h != object)
            continue;
        if (h == m_hiddenObject)
            m_hiddenObject = AsDrawObject(h->GetNextSibling());
        h->Tree::Unlink();
        return h;
    }
    return nullptr;
}

void DrawObject::SetHiddenObjects(DrawObject* first)
{
    if (first == m_hiddenObject)
        return;
    DeleteHiddenChain();
    m_hiddenObject = first;
}

int DrawObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitDrawObject(this) : WALK_STOP;
}

DrawObject* DrawObject::AsDrawObject(Tree* node)
{
    return DynamicDowncast<DrawObject>(node);
}

DrawObject* DrawObject::GetDrawParent() const
{
    return AsDrawObject(GetParent());
}

DrawObject* DrawObject::GetSpread()
{
    DrawObject* p = GetDrawParent();
    return p ? p->GetSpread() : nullptr;
}

DrawObject* DrawObject::GetLayer()
{
    DrawObject* p = GetDrawParent();
    return p ? p->GetLayer() : nullptr;
}

DrawObject* DrawObject::GetMergeArea()
{
    DrawObject* p = GetDrawParent();
    return p ? p->GetMergeArea() : nullptr;
}

DrawObject* DrawObject::GetWebForm()
{
    DrawObject* p = GetDrawParent();
    return p ? p->GetWebForm() : nullptr;
}

DrawObject* DrawObject::GetParentInnerSpread()
{
    if (IsInnerSpread())
        return this;
    DrawObject* p = GetDrawParent();
    return p ? p->GetParentInnerSpread() : nullptr;
}

DrawObject* DrawObject::GetOutermostLayer()
{
    // A layer inside an inner spread hands the question to the layer holding that spread.
    if (GetLayer() == this) {
        DrawObject* inner = GetParentInnerSpread();
        return inner ? inner->GetOutermostLayer() : this;
    }
    DrawObject* p = GetDrawParent();
    return p ? p->GetOutermostLayer() : nullptr;
}

std::wstring DrawObject::GetTypeName() const
{
    std::wstring text;
    return OCResString::Lookup(4051, text) ? text : std::wstring(L"Object");
}

int DrawObject::GetMasterPageIndex()
{
    DrawObject* layer = GetLayer();
    return layer && layer != this ? layer->GetMasterPageIndex() : 0;
}

KendrelDoc* DrawObject::GetDocument()
{
    // The spread keeps the document; a spread answers it by overriding.
    DrawObject* spread = GetSpread();
    if (spread && spread != this)
        return spread->GetDocument();
    return m_inlineHolder ? m_inlineHolder->GetTextDocument() : nullptr;
}

void DrawObject::ClearAnchorNames()
{
    m_anchorName.clear();
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c))
            d->ClearAnchorNames();
}

// --- Fit flags: at most one stays true ---

void DrawObject::SetNoScale(bool on)
{
    if (on)
        m_stretchToFit = m_scaleToFitMin = m_scaleToFitMax = false;
    m_noScale = on;
}

void DrawObject::SetStretchToFit(bool on)
{
    if (on)
        m_noScale = m_scaleToFitMin = m_scaleToFitMax = false;
    m_stretchToFit = on;
}

void DrawObject::SetScaleToFitMin(bool on)
{
    if (on)
        m_noScale = m_stretchToFit = m_scaleToFitMax = false;
    m_scaleToFitMin = on;
}

void DrawObject::SetScaleToFitMax(bool on)
{
    if (on)
        m_noScale = m_stretchToFit = m_scaleToFitMin = false;
    m_scaleToFitMax = on;
}

void DrawObject::ApplyFitFlags(bool max, bool min, bool stretch, bool noScale)
{
    // The order gives the precedence: no scale, stretch, fit inside, fill.
    SetScaleToFitMax(max);
    SetScaleToFitMin(min);
    SetStretchToFit(stretch);
    SetNoScale(noScale);
}

// --- Attached records ---

AnchorInfo* DrawObject::GetAnchorInfo(bool create)
{
    if (!m_anchorInfo && create)
        m_anchorInfo = std::make_unique<AnchorInfo>();
    return m_anchorInfo.get();
}

std::unique_ptr<AnchorInfo> DrawObject::SetAnchorInfo(std::unique_ptr<AnchorInfo> info)
{
    if (info.get() == m_anchorInfo.get()) {
        (void)info.release(); // the same record: keep it, hand nothing back
        return nullptr;
    }
    std::swap(info, m_anchorInfo);
    return info;
}

WebFormObjectInfo* DrawObject::GetWebFormObjectInfo(bool create)
{
    if (!m_webFormInfo && create)
        m_webFormInfo = std::make_unique<WebFormObjectInfo>();
    return m_webFormInfo.get();
}

// --- Copy, clone, compare ---

void DrawObject::CopyFrom(const DrawObject& s)
{
    if (&s == this)
        return;
    DrawEffect::CopyFrom(s);
    HTMLAnnotationListOwner::CopyFrom(s);
    CopyPortsFrom(s, this);
    m_objectID = s.m_objectID;
    m_writeIdObject = s.m_writeIdObject;
    m_writeIdRow = s.m_writeIdRow;
    m_writeIdCell = s.m_writeIdCell;
    m_clipArea = s.m_clipArea;
    m_clipFeather = s.m_clipFeather;
    m_bbox = s.m_bbox;
    m_pathBBox = s.m_pathBBox;
    m_baseBBox = s.m_baseBBox;
    m_visibleBBox = s.m_visibleBBox;
    m_boxesValid = s.m_boxesValid;
    m_transform = s.m_transform;
    m_size = s.m_size;
    m_scale = s.m_scale;
    m_wrapOutline.CopyFrom(s.m_wrapOutline);
    m_customWrapOutline = s.m_customWrapOutline;
    m_cropToWrap = s.m_cropToWrap;
    m_label = s.m_label;
    m_locked = s.m_locked;
    m_isMergeField = s.m_isMergeField;
    m_mergeField = s.m_mergeField;
    m_isFrameObject = s.m_isFrameObject;
    m_noScale = s.m_noScale;
    m_stretchToFit = s.m_stretchToFit;
    m_scaleToFitMin = s.m_scaleToFitMin;
    m_scaleToFitMax = s.m_scaleToFitMax;
    m_frameAlignment = s.m_frameAlignment;
    m_outlineApply = s.m_outlineApply;
    m_clipAreaMarked = s.m_clipAreaMarked;
    m_dropHighlight = s.m_dropHighlight;
    m_polyFillMode = s.m_polyFillMode;
    m_anchorName = s.m_anchorName;
    m_objectStyle = s.m_objectStyle;
    m_anchorInfo = s.m_anchorInfo ? std::make_unique<AnchorInfo>(*s.m_anchorInfo) : nullptr;

    m_brushFill = s.m_brushFill.Copy();
    m_brushTransparency = s.m_brushTransparency.Copy();
    m_penFill = s.m_penFill.Copy();
    m_penTransparency = s.m_penTransparency.Copy();
    m_lineStyle = s.m_lineStyle.Copy();
    m_rememberedPenFill = s.m_rememberedPenFill.Copy();
    m_rememberedLineStyle = s.m_rememberedLineStyle.Copy();
    if (s.m_secondFill)
        m_secondFill = s.m_secondFill.Copy();
    if (s.m_secondTransparency)
        m_secondTransparency = s.m_secondTransparency.Copy();

    m_webExportInfo = s.m_webExportInfo ? s.m_webExportInfo->Clone() : nullptr;
    m_border = s.m_border ? s.m_border->Clone() : nullptr;
    m_decoration = s.m_decoration ? s.m_decoration->Clone(true) : nullptr;
    m_hyperlink = s.m_hyperlink ? std::make_unique<Hyperlink>(*s.m_hyperlink) : nullptr;

    DeleteHiddenChain();
    for (DrawObject* h = s.m_hiddenObject; h; h = AsDrawObject(h->GetNextSibling()))
        AppendHiddenObject(h->Clone(false).release());

    m_navOptions = s.m_navOptions ? s.m_navOptions->Clone() : nullptr;
    m_menuOptions = s.m_menuOptions ? s.m_menuOptions->Clone() : nullptr;
    m_webActions = s.m_webActions ? s.m_webActions->Clone() : nullptr;
    m_webFormInfo = s.m_webFormInfo ? std::make_unique<WebFormObjectInfo>(*s.m_webFormInfo) : nullptr;

    m_attachedToRight = s.m_attachedToRight;
    m_attachedToBottom = s.m_attachedToBottom;
    m_attachOffsetX = s.m_attachOffsetX;
    m_attachOffsetY = s.m_attachOffsetY;
    m_scaleOptionX = s.m_scaleOptionX;
    m_scaleOptionY = s.m_scaleOptionY;
    m_attachOptionX = s.m_attachOptionX;
    m_attachOptionY = s.m_attachOptionY;
    m_possStickiness = s.m_possStickiness;
    m_stickiness = s.m_stickiness;
    m_rotationCentreSet = s.m_rotationCentreSet;
    m_rotationCentre = s.m_rotationCentre;
}

DrawObject* DrawObject::DuplicateInto(DrawObject* parent) const
{
    return DuplicateSubtree(parent, nullptr);
}

DrawObject* DrawObject::DuplicateSubtree(DrawObject* parent, LinkedCopies* linked) const
{
    DrawObject* copy = Duplicate().release(); // the tree owns it from here
    if (parent)
        parent->AppendChild(copy);
    if (linked && GetLinkCount() > 0)
        linked->emplace_back(this, copy);
    // Each copy goes after the previous one: appending would walk the list
    // to its end every time.
    DrawObject* previous = nullptr;
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        const DrawObject* d = DynamicDowncast<DrawObject>(static_cast<CObject*>(c));
        if (!d)
            continue;
        DrawObject* child = d->DuplicateSubtree(nullptr, linked);
        if (previous)
            previous->InsertAfter(child);
        else
            copy->PrependChild(child);
        previous = child;
    }
    return copy;
}

namespace {

// Copies start without links. Links come in mirrored pairs, so both ends of a
// link inside the subtree are among the linked objects: the links between
// them join the copies; links leaving the subtree are not copied.
void CloneInternalLinks(const DrawObject::LinkedCopies& linked)
{
    if (linked.empty())
        return;
    std::unordered_map<const DrawObject*, DrawObject*> copyOf(linked.begin(), linked.end());
    for (const auto& [source, copy] : linked) {
        for (int i = 0; i < source->GetLinkCount(); ++i) {
            const Link* link = source->GetLink(i);
            const auto far = copyOf.find(link->GetToObject());
            if (far == copyOf.end())
                continue;
            copy->AddLink(std::make_unique<Link>(copy, link->GetFromPort(), far->second, link->GetToPort(),
                                                 link->GetPosition()));
        }
    }
}

} // namespace

std::unique_ptr<DrawObject> DrawObject::Clone(bool placeInSpread) const
{
    // The whole subtree, level by level; a leaf is just its duplicate.
    std::unique_ptr<DrawObject> copy;
    if (HasChildren()) {
        LinkedCopies linked;
        copy.reset(DuplicateSubtree(nullptr, &linked));
        CloneInternalLinks(linked);
    } else {
        copy = Duplicate();
    }
    if (placeInSpread && GetParent()) {
        if (const DrawObject* parent = GetDrawParent()) {
            const O2DLtGeneral toSpread = parent->GetTotalTransform();
            if (!toSpread.IsIdentity()) {
                copy->Transform(toSpread);
                copy->TransformLinks(toSpread.GetInverse());
            }
        }
    }
    return copy;
}

bool DrawObject::IsSameAs(const DrawObject& o, unsigned flags) const
{
    if (GetRuntimeClass() != o.GetRuntimeClass() || !DrawEffect::IsSameAs(o, flags) || !IsSameFragments(o) ||
        !HasSamePortsAndLinks(o, static_cast<int>(flags)))
        return false;
    // Stale boxes would make an object differ from its own up-to-date copy.
    const_cast<DrawObject*>(this)->MakeBoxesValid();
    const_cast<DrawObject&>(o).MakeBoxesValid();
    const bool ignoreBoxes = flags & SAME_IGNORE_BOXES;
    const CRect pa = m_pathBBox.IsRectNull() ? m_bbox : m_pathBBox;
    const CRect pb = o.m_pathBBox.IsRectNull() ? o.m_bbox : o.m_pathBBox;
    if (flags & SAME_IGNORE_POSITION) {
        const O2DLtBase& a = m_transform;
        const O2DLtBase& b = o.m_transform;
        if (a.GetM11() != b.GetM11() || a.GetM12() != b.GetM12() || a.GetM21() != b.GetM21() ||
            a.GetM22() != b.GetM22())
            return false;
        if (!ignoreBoxes && (pa.Width() != pb.Width() || pa.Height() != pb.Height()))
            return false;
    } else {
        if (!(m_transform == o.m_transform))
            return false;
        if (!ignoreBoxes && pa != pb)
            return false;
    }
    if (!(m_scale == o.m_scale) || m_size != o.m_size)
        return false;
    if (!SameOptional(m_brushFill, o.m_brushFill) || !SameOptional(m_brushTransparency, o.m_brushTransparency) ||
        !SameOptional(m_penFill, o.m_penFill) || !SameOptional(m_penTransparency, o.m_penTransparency) ||
        !SameOptional(m_lineStyle, o.m_lineStyle))
        return false;
    if (m_customWrapOutline != o.m_customWrapOutline ||
        (m_customWrapOutline && !m_wrapOutline.Equals(o.m_wrapOutline)) || m_cropToWrap != o.m_cropToWrap)
        return false;
    if (!(flags & SAME_IGNORE_LINK_AND_ID) &&
        (bool(m_hyperlink) != bool(o.m_hyperlink) ||
         (m_hyperlink && !m_hyperlink->IsEqual(*o.m_hyperlink, flags | Hyperlink::kIgnoreLightBoxId))))
        return false;
    if (!(m_clipArea == o.m_clipArea) || m_clipFeather != o.m_clipFeather)
        return false;
    if (bool(m_webExportInfo) != bool(o.m_webExportInfo) ||
        (m_webExportInfo && !m_webExportInfo->IsEqual(*o.m_webExportInfo)))
        return false;
    if (m_label != o.m_label)
        return false;
    if (bool(m_border) != bool(o.m_border) || (m_border && !m_border->IsEqual(*o.m_border)))
        return false;
    if (bool(m_decoration) != bool(o.m_decoration) ||
        (m_decoration && !m_decoration->IsSameAs(*o.m_decoration, flags)))
        return false;
    if (m_locked != o.m_locked || m_anchorName != o.m_anchorName ||
        bool(m_anchorInfo) != bool(o.m_anchorInfo) || (m_anchorInfo && !(*m_anchorInfo == *o.m_anchorInfo)))
        return false;
    if (GetStyleKey() != o.GetStyleKey())
        return false;
    {
        const DrawObject* a = m_hiddenObject;
        const DrawObject* b = o.m_hiddenObject;
        for (; a && b; a = DynamicDowncast<DrawObject>(static_cast<const CObject*>(a->GetNextSibling())),
                       b = DynamicDowncast<DrawObject>(static_cast<const CObject*>(b->GetNextSibling())))
            if (!a->IsSameAs(*b, flags))
                return false;
        if (a || b)
            return false;
    }
    if (m_isMergeField != o.m_isMergeField || m_isFrameObject != o.m_isFrameObject || m_noScale != o.m_noScale ||
        m_stretchToFit != o.m_stretchToFit || m_scaleToFitMin != o.m_scaleToFitMin ||
        m_scaleToFitMax != o.m_scaleToFitMax || m_frameAlignment != o.m_frameAlignment ||
        m_outlineApply != o.m_outlineApply)
        return false;
    if (!IsSpreadOrLayer()) {
        if (m_attachedToRight != o.m_attachedToRight || m_attachedToBottom != o.m_attachedToBottom ||
            m_scaleOptionX != o.m_scaleOptionX || m_scaleOptionY != o.m_scaleOptionY ||
            m_attachOptionX != o.m_attachOptionX || m_attachOptionY != o.m_attachOptionY)
            return false;
    }
    if (bool(m_menuOptions) != bool(o.m_menuOptions) ||
        (m_menuOptions && !m_menuOptions->IsSameAs(*o.m_menuOptions, static_cast<int>(flags))))
        return false;
    if (bool(m_webActions) != bool(o.m_webActions) || (m_webActions && !m_webActions->IsEqual(*o.m_webActions)))
        return false;
    if (bool(m_navOptions) != bool(o.m_navOptions) || (m_navOptions && *m_navOptions != *o.m_navOptions))
        return false;
    if (!SameOptional(m_webFormInfo, o.m_webFormInfo))
        return false;
    if (!(flags & SAME_IGNORE_LINK_AND_ID) && m_objectID != o.m_objectID)
        return false;
    if (m_writeIdObject != o.m_writeIdObject || m_writeIdRow != o.m_writeIdRow || m_writeIdCell != o.m_writeIdCell)
        return false;
    if (!ignoreBoxes && (m_possStickiness != o.m_possStickiness || m_stickiness != o.m_stickiness))
        return false;
    if (m_rotationCentreSet != o.m_rotationCentreSet ||
        (m_rotationCentreSet && m_rotationCentre != o.m_rotationCentre))
        return false;
    if (m_objectName != o.m_objectName || m_polyFillMode != o.m_polyFillMode)
        return false;
    if (flags & SAME_NO_CHILDREN)
        return true;
    const Tree* a = GetFirstChild();
    const Tree* b = o.GetFirstChild();
    for (; a && b; a = a->GetNextSibling(), b = b->GetNextSibling()) {
        const auto* da = DynamicDowncast<DrawObject>(static_cast<const CObject*>(a));
        const auto* db = DynamicDowncast<DrawObject>(static_cast<const CObject*>(b));
        if (bool(da) != bool(db) || (da && !da->IsSameAs(*db, flags & ~SAME_IGNORE_POSITION)))
            return false;
    }
    return !a && !b;
}

// --- Effect update scheduling ---

uint64_t DrawObject::TickCount()
{
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void DrawObject::ScheduleEffectUpdate(uint32_t delayMs, bool localOnly)
{
    m_effectDone = false;
    m_effectDue = TickCount() + delayMs;
    InvalidateEffectBitmap(true);
    if (m_decoration)
        m_decoration->ScheduleEffectUpdate(delayMs, false);
    if (!localOnly)
        if (DrawObject* p = GetDrawParent())
            p->ScheduleEffectUpdate(delayMs, false);
}

DrawObject* DrawObject::RunDueEffectUpdate(int resolution, bool force)
{
    if (m_effectDue != 0 && TickCount() < m_effectDue && !force)
        return nullptr;
    if (!m_effectDone) {
        for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling()) {
            DrawObject* d = AsDrawObject(c);
            if (!d || d->m_effectDone)
                continue;
            DrawObject* r = d->RunDueEffectUpdate(resolution, force);
            if (!force)
                return r; // one object per call, deepest first
        }
    }
    const bool decorationWorked = RunDecorationEffectUpdate(resolution, force);
    const bool worked = ComputeEffects(resolution);
    m_effectDone = true;
    return worked || decorationWorked ? this : nullptr;
}

bool DrawObject::RunDecorationEffectUpdate(int resolution, bool force)
{
    return m_decoration && m_decoration->RunDueEffectUpdate(resolution, force) != nullptr;
}

void DrawObject::SendDocumentHint(int hint, CObject* object)
{
    if (KendrelDoc* doc = GetDocument())
        doc->OnHint(hint, object);
}
