// The four cached boxes, transforms between an object and its spread, and the
// geometry fields that move with the object.
#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "platform/common/OCRecursiveLock.h"
#include "platform/geometry/O2DPolyDblCurve.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"

#include <cmath>
#include <numbers>

namespace {

bool IsNormalisedEmpty(const CRect& r)
{
    return r.Normalized().IsRectEmpty();
}

// Set while a transform pushes its scale into the children: their links were
// moved with the whole subtree already and must not move again.
thread_local int t_pushingScaleIntoChildren = 0;

void Unite(CRect& into, const CRect& r)
{
    if (into.IsRectNull())
        into = r;
    else if (!r.IsRectNull())
        into |= r;
}

} // namespace

void DrawObject::MakeBoxesValid()
{
    OCRecursiveLock lock(m_lock);
    if (m_boxesValid)
        return;
    RecalcBounds();
    // An override that forgot to say so must not send the queries below
    // back here.
    m_boxesValid = true;
    // The badge is placed again at the new visible box.
    m_tabBadge.SetRectEmpty();
    UpdateFixedPorts();
    if (IsNormalisedEmpty(m_pathBBox))
        m_pathBBox = m_bbox;
    if (IsNormalisedEmpty(m_baseBBox))
        m_baseBBox = m_bbox;
    // Layer effects widen the visible box from the base box.
    if (IsNormalisedEmpty(m_visibleBBox))
        m_visibleBBox = GetEffectBounds(m_baseBBox.Normalized());
    else if (HasEnabledEffects())
        m_visibleBBox |= GetEffectBounds(m_baseBBox.Normalized());
}

CRect DrawObject::GetBBox(bool normalise)
{
    OCRecursiveLock lock(m_lock);
    MakeBoxesValid();
    return normalise ? m_bbox.Normalized() : m_bbox;
}

CRect DrawObject::GetPathBBox(bool normalise)
{
    OCRecursiveLock lock(m_lock);
    MakeBoxesValid();
    const CRect r = IsNormalisedEmpty(m_pathBBox) ? m_bbox : m_pathBBox;
    return normalise ? r.Normalized() : r;
}

CRect DrawObject::GetBaseBBox(bool normalise)
{
    OCRecursiveLock lock(m_lock);
    MakeBoxesValid();
    const CRect r = IsNormalisedEmpty(m_baseBBox) ? m_bbox : m_baseBBox;
    return normalise ? r.Normalized() : r;
}

CRect DrawObject::GetVisibleBBox(bool normalise)
{
    OCRecursiveLock lock(m_lock);
    MakeBoxesValid();
    CRect r = normalise ? m_visibleBBox.Normalized() : m_visibleBBox;
    if (m_tabOrder >= 1) {
        // Before the badge is first drawn, so that the box covers it already.
        if (m_tabBadge.IsRectNull())
            m_tabBadge = TabBadgeRect(nullptr, m_visibleBBox.Normalized());
        Unite(r, m_tabBadge);
    }
    return r;
}

CRect DrawObject::GetSymmetricVisibleBBox()
{
    const CRect b = GetBBox(true);
    CRect v = GetVisibleBBox(true);
    const int32_t dx = std::max(b.left - v.left, v.right - b.right);
    const int32_t dy = std::max(b.top - v.top, v.bottom - b.bottom);
    v.left = b.left - dx;
    v.right = b.right + dx;
    v.top = b.top - dy;
    v.bottom = b.bottom + dy;
    return v;
}

CRect DrawObject::GetSpreadBounds()
{
    return GetTotalTransform().Applied(GetBBox()).Normalized();
}

CRect DrawObject::GetViewBounds(const std::function<CRect(const CRect&)>& mapper)
{
    const CRect local = GetLocalTransform().Applied(GetBBox());
    return mapper ? mapper(local) : local;
}

void DrawObject::RecalcBounds()
{
    OCRecursiveLock lock(m_lock);
    m_bbox.SetRectEmpty();
    m_pathBBox.SetRectEmpty();
    m_baseBBox.SetRectEmpty();
    m_visibleBBox.SetRectEmpty();
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        DrawObject* d = AsDrawObject(c);
        if (!d)
            continue;
        const O2DLtGeneral t = d->GetLocalTransform();
        Unite(m_bbox, t.Applied(d->GetBBox()).Normalized());
        Unite(m_pathBBox, t.Applied(d->GetPathBBox()).Normalized());
        Unite(m_visibleBBox, t.Applied(d->GetVisibleBBox()).Normalized());
        Unite(m_baseBBox, t.Applied(d->GetBaseBBox()).Normalized());
        d->RecalcPortBounds();
    }
    m_boxesValid = true;
}

void DrawObject::SetBoxes(const CRect& bbox, const CRect& baseBBox, const CRect& visibleBBox)
{
    OCRecursiveLock lock(m_lock);
    m_bbox = bbox;
    m_baseBBox = baseBBox;
    m_visibleBBox = visibleBBox;
    m_boxesValid = true;
}

void DrawObject::Invalidate(uint32_t delayMs)
{
    m_boxesValid = false;
    if (GetHitCacheOwner() == this)
        ReleaseHitCache();
    ScheduleEffectUpdate(delayMs, true);
    if (DrawObject* p = GetDrawParent())
        p->Invalidate(delayMs);
}

void DrawObject::InvalidateBounds()
{
    m_boxesValid = false;
    InvalidateEffectBitmap(true);
    if (DrawObject* p = GetDrawParent())
        p->OnChildBoundsChanged();
}

O2DLtGeneral DrawObject::GetLocalTransform() const
{
    O2DLtGeneral t = m_transform;
    const bool attached = (m_attachedToRight && m_attachOffsetX != 0) || (m_attachedToBottom && m_attachOffsetY != 0);
    if (attached) {
        const DrawObject* p = GetDrawParent();
        if (p && p->IsAttachContainer() && !p->IsInnerSpread())
            t.Combine(O2DLtTranslate(m_attachedToRight ? m_attachOffsetX : 0, m_attachedToBottom ? m_attachOffsetY : 0));
    }
    return t;
}

O2DLtGeneral DrawObject::GetTotalTransform() const
{
    O2DLtGeneral t = GetLocalTransform();
    for (const DrawObject* p = GetDrawParent(); p; p = p->GetDrawParent())
        t.Combine(p->GetLocalTransform());
    return t;
}

void DrawObject::SetAttachOffsets(int32_t x, int32_t y)
{
    if (x == m_attachOffsetX && y == m_attachOffsetY)
        return;
    m_attachOffsetX = x;
    m_attachOffsetY = y;
    Invalidate();
}

void DrawObject::AddScale(const O2DLtScale& s)
{
    if (s.IsIdentity())
        return;
    m_scale = O2DLtScale(m_scale.GetScaleX() * s.GetScaleX(), m_scale.GetScaleY() * s.GetScaleY());
    Invalidate();
}

bool DrawObject::CanFlip() const
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (const DrawObject* d = AsDrawObject(c); d && !d->CanFlip())
            return false;
    return true;
}

bool DrawObject::IsUnrotated() const
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        const DrawObject* d = AsDrawObject(c);
        if (d && (d->GetLocalTransform().GetRotation().GetAngle() != 0 || !d->IsUnrotated()))
            return false;
    }
    return true;
}

bool DrawObject::CanSkew() const
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (const DrawObject* d = AsDrawObject(c); d && (d->IsTurnedOrSkewed() || !d->CanSkew()))
            return false;
    return true;
}

bool DrawObject::IsTurnedOrSkewed() const
{
    O2DLtTranslate translation;
    O2DLtScale scale;
    return !GetLocalTransform().Decompose(translation, scale);
}

bool DrawObject::CanResizeWidth()
{
    return GetBBox(true).Width() > 1;
}

bool DrawObject::CanResizeHeight()
{
    return GetBBox(true).Height() > 1;
}

bool DrawObject::SplitTransform(const O2DLtBase& t, O2DLtScale& scale, O2DLtGeneral& remainder) const
{
    O2DLtGeneral combined = GetLocalTransform();
    combined.Combine(t);
    const double sx = std::hypot(combined.GetM11(), combined.GetM21());
    const double sy = std::hypot(combined.GetM12(), combined.GetM22());
    if (std::fabs(sx) < 1e-308 || std::fabs(sy) < 1e-308)
        return false;
    scale = O2DLtScale(sx, sy);
    remainder = O2DLtGeneral(scale.GetInverse());
    remainder.Combine(combined);
    return true;
}

void DrawObject::Transform(const O2DLtBase& t, bool flag)
{
    if (t.IsIdentity())
        return;
    if (!CanFlip() && (t.GetM11() < 0 || t.GetM22() < 0))
        return;
    O2DLtScale s;
    O2DLtGeneral r;
    if (!SplitTransform(t, s, r))
        return;
    ApplyScale(s);
    SetTransform(r);
    if (t_pushingScaleIntoChildren == 0)
        TransformLinks(t); // this object's and every descendant's
    TransformRotationCentre(s);
    if (DrawObject* p = GetDrawParent())
        p->Invalidate();
    else
        Invalidate();
    if (ScalesChildren() && !s.IsIdentity()) {
        ++t_pushingScaleIntoChildren;
        try {
            for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
                if (DrawObject* d = AsDrawObject(c))
                    d->Transform(s, flag);
        } catch (...) {
            --t_pushingScaleIntoChildren;
            throw;
        }
        --t_pushingScaleIntoChildren;
    }
}

void DrawObject::ApplyScale(const O2DLtScale& s)
{
    if (s.IsIdentity())
        return;
    Invalidate();
    TransformAttributes(s);
    ScaleEffects(s.GetMeanScale());
    m_clipArea.Transform(s);
    m_clipFeather = static_cast<int32_t>(std::lround(s.ApplyToX(m_clipFeather)));
    m_wrapOutline.GetOutline().Transform(s);
}

void DrawObject::TransformAttributes(const O2DLtBase& t)
{
    if (m_penFill)
        m_penFill.GetOwned()->Transform(t);
    if (m_penTransparency)
        m_penTransparency.GetOwned()->Transform(t);
    if (m_brushFill)
        m_brushFill.GetOwned()->Transform(t);
    if (m_brushTransparency)
        m_brushTransparency.GetOwned()->Transform(t);
    if (m_lineStyle)
        m_lineStyle.GetOwned()->Transform(t);
    if (m_border)
        m_border->Transform(t);
    if (m_decoration)
        m_decoration->Transform(t, false);
}

void DrawObject::SetRotationCentre(CPoint p)
{
    m_rotationCentre = p;
    m_rotationCentreSet = true;
}

CPoint DrawObject::GetRotationCentre()
{
    return m_rotationCentreSet ? m_rotationCentre : GetPathBBox().CenterPoint();
}

void DrawObject::TransformRotationCentre(const O2DLtScale& s)
{
    if (!m_rotationCentreSet)
        return;
    const CPoint tl = m_bbox.TopLeft();
    CPoint d(m_rotationCentre.x - tl.x, m_rotationCentre.y - tl.y);
    s.ApplyTo(d);
    m_rotationCentre = CPoint(tl.x + d.x, tl.y + d.y);
}

void DrawObject::SetClipArea(const O2DPolyCurve& curve, bool marked)
{
    m_clipArea = curve;
    m_clipAreaMarked = marked;
}

void DrawObject::SetClipAreaFromDouble(const O2DPolyDblCurve& curve, bool marked)
{
    SetClipArea(curve.GetAsPolyCurve(&m_scale), marked);
}

void DrawObject::GetWrapShape(O2DPolyCurve& shape)
{
    shape.AddRect(GetBBox());
}

void DrawObject::UpdateWrapOutline()
{
    if (m_customWrapOutline)
        return;
    O2DPolyCurve& outline = m_wrapOutline.GetOutline();
    outline.DeleteAll();
    if (m_wrapOutline.IsAuto())
        return;
    if (!m_decoration)
        GetWrapShape(outline);
    if (outline.IsEmpty())
        outline.AddRect(GetBBox());
}

void DrawObject::SetWrapSettings(const CRect& d, int32_t style, int32_t side)
{
    m_wrapOutline.SetDistances(d.left, d.top, d.right, d.bottom);
    m_wrapOutline.SetStyle(style);
    m_wrapOutline.SetSide(side);
    if (style == 0)
        m_customWrapOutline = false;
    UpdateWrapOutline();
}

void DrawObject::SetWrapOutline(const WrapOutline& outline)
{
    m_wrapOutline.CopyFrom(outline);
    m_customWrapOutline = true;
}

void DrawObject::SetCustomWrapOutline(bool custom)
{
    m_customWrapOutline = custom;
    UpdateWrapOutline();
}

void DrawObject::SetCropToWrap(bool on)
{
    m_cropToWrap = on;
    if (on && !m_wrapOutline.IsAuto()) {
        SetClipArea(m_wrapOutline.GetOutline(), true);
        Invalidate();
    }
}

uint8_t DrawObject::RotateSideFlags(double angle, uint8_t flags)
{
    constexpr double kFull = 2 * std::numbers::pi;
    constexpr double kEps = 1e-6;
    if (!std::isfinite(angle))
        return 0;
    angle = std::fmod(angle, kFull);
    if (angle < -kEps)
        angle += kFull;
    if (angle >= kFull - kEps)
        angle -= kFull;
    const double deg = angle * 180 / std::numbers::pi;
    auto at = [&](double d) { return std::fabs(deg - d) < kEps * 180 / std::numbers::pi; };
    auto map = [flags](const uint8_t (&to)[4], bool swapCentres) {
        uint8_t r = 0;
        for (int i = 0; i < 4; ++i)
            if (flags & (1u << i))
                r |= to[i];
        const uint8_t centres = flags & 0x30;
        r |= swapCentres ? static_cast<uint8_t>(((centres & 0x10) << 1) | ((centres & 0x20) >> 1)) : centres;
        return static_cast<uint8_t>(r | (flags & 0xC0));
    };
    if (at(0))
        return flags;
    if (at(90))
        return map({8, 4, 1, 2}, true);
    if (at(270))
        return map({4, 8, 2, 1}, true);
    // Two quarter turns: each side goes to the opposite one (1 and 2, 4 and
    // 8 face each other in the quarter-turn cycle 1, 8, 2, 4); the centre
    // bits swap twice and so stay.
    if (at(180))
        return map({2, 1, 8, 4}, false);
    return 0;
}

void DrawObject::UpdateFixedPorts()
{
    OCRecursiveLock lock(m_lock);
    std::vector<std::unique_ptr<Port>> ports;
    ListFixedPorts(ports);
    ClearFixedPorts();
    AppendFixedPorts(std::move(ports));
}

void DrawObject::TransformLinks(const O2DLtBase& transform)
{
    Connectable::TransformLinks(transform);
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c))
            d->TransformLinks(transform);
}

void DrawObject::ListSideMiddlePorts(std::vector<std::unique_ptr<Port>>& ports)
{
    const CRect r = GetPathBBox();
    const CPoint c = r.CenterPoint();
    for (CPoint p : {CPoint(c.x, r.top), CPoint(c.x, r.bottom), CPoint(r.left, c.y), CPoint(r.right, c.y)})
        ports.push_back(std::make_unique<Port>(this, p));
}

O2DLtScale DrawObject::GetSizeScale()
{
    const CRect box = GetBBox(true);
    const CSize natural = GetNaturalSize();
    return O2DLtScale(natural.cx ? double(box.Width()) / natural.cx : 1, natural.cy ? double(box.Height()) / natural.cy : 1);
}

void DrawObject::GetBaseOutline(O2DPolyCurve& outline)
{
    outline.DeleteAll();
    outline.AddRect(GetBaseBBox());
}

void DrawObject::GetOutlines(O2DPolyPolyCurve& outlines)
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        DrawObject* d = AsDrawObject(c);
        if (!d)
            continue;
        O2DPolyPolyCurve child;
        d->GetOutlines(child);
        const O2DLtGeneral t = d->GetLocalTransform();
        for (size_t i = 0; i < child.GetSize(); ++i) {
            child.GetAt(i).Transform(t);
            outlines.Add(std::move(child.GetAt(i)));
        }
    }
}
