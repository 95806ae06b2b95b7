// Drawing: children under their transforms, the base's shape (its box), the
// placeholder outline and the outline of the basic shape.
#include "objects/DrawObject.h"

#include "document/core/AppSettingsSource.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CTransparencyFlat.h"

#include <algorithm>
#include <functional>

using namespace OrvelGDI;

namespace {

void FillRect(CRenderContext& rc, const CRect& r, const CGDIPen& pen, const CGDIBrush& brush)
{
    rc.PushPen(pen);
    rc.PushBrush(brush);
    rc.Rectangle(r.left, r.top, r.right, r.bottom);
    rc.PopBrush();
    rc.PopPen();
}

} // namespace

bool DrawObject::IsVisibleIn(CRenderContext& rc)
{
    const CRect v = GetVisibleBBox(true);
    if (v.IsRectNull())
        return false;
    // Against the clip on the device; a recording device has no extent of its own.
    return rc.RectVisible(O2DDblRect(v.left, v.top, v.right, v.bottom));
}

int DrawObject::Render(CRenderContext& rc)
{
    if (IsHiddenByMaster())
        return 1;
    if (!IsVisibleIn(rc))
        return 0;
    int aborted = 0;
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling()) {
        if (DrawObject* d = AsDrawObject(c)) {
            rc.PushWorldTransform(d->GetLocalTransform());
            if (d->IsVisibleIn(rc) && !d->IsHiddenByMaster()) {
                d->Render(rc);
                const bool inMergeArea = d->GetMergeArea() && !d->IsGroup();
                if (inMergeArea || d->GetDropHighlight())
                    d->DrawPlaceholderOutline(rc);
            }
            rc.PopWorldTransform();
        }
        aborted = rc.IsAborted() ? 1 : 0;
        if (aborted)
            break;
    }
    return aborted;
}

bool DrawObject::RenderPath(CRenderContext& rc)
{
    for (Tree* c = GetFirstChild(); c; c = c->GetNextSibling())
        if (DrawObject* d = AsDrawObject(c))
            d->RenderPath(rc);
    return false;
}

void DrawObject::DrawShape(CRenderContext& rc)
{
    const CRGBColour black(0);
    const CGDIPen pen(black, rc.OneLogicalPixel());
    const CGDIBrush brush(black);
    const CRect box = GetBBox();
    FillRect(rc, box, pen, brush);
}

void DrawObject::DrawBoundsOutline(CRenderContext& rc)
{
    const CFill& pen = GetEffectivePenFill();
    if (pen.IsNone() && (!m_brushFill || m_brushFill->IsNone())) {
        DrawShape(rc);
        return;
    }
    const CGDIPen gdiPen(pen, m_penTransparency.get(), GetEffectiveLineStyle());
    const CGDIBrush brush(m_brushFill ? *m_brushFill : CFill::GetNull(), GetBrushTransparency());
    FillRect(rc, GetBBox(), gdiPen, brush);
}

int DrawObject::DrawPlaceholderOutline(CRenderContext& rc)
{
    // A screen hint: never printed or exported, and hidden in the clean design.
    if (!HintsShow(rc))
        return 1;
    const CRGBColour grey(0xE0E0E0);
    const CFillSolid fill(grey);
    const CTransparencyFlat transparency(75);
    const CGDIPen pen(fill, nullptr, CLineStyleNone());
    const CGDIBrush brush(fill, &transparency);
    FillRect(rc, GetBBox(), pen, brush);
    return 0;
}

void DrawObject::GetShapeOutline(IShapeOutlineSink& sink) const
{
    if (m_clipArea.HasPoints()) {
        sink.AddPolyCurve(m_clipArea);
        return;
    }
    CRect r(0, 0, m_size.cx, m_size.cy);
    m_scale.ApplyTo(r);
    const CPoint lt(r.left, r.top), rt(r.right, r.top), rb(r.right, r.bottom), lb(r.left, r.bottom);
    const uint32_t sides = m_outlineApply & 15;
    enum : uint32_t { L = 1, T = 2, R = 4, B = 8 };
    switch (sides) {
    case 15: sink.AddRect(r); return;
    case T | R | B: sink.AddPolyline({lt, rt, rb, lb}); return;
    case R | B | L: sink.AddPolyline({rt, rb, lb, lt}); return;
    case B | L | T: sink.AddPolyline({rb, lb, lt, rt}); return;
    case L | T | R: sink.AddPolyline({lb, lt, rt, rb}); return;
    case T | R: sink.AddPolyline({lt, rt, rb}); return;
    case R | B: sink.AddPolyline({rt, rb, lb}); return;
    case B | L: sink.AddPolyline({rb, lb, lt}); return;
    case L | T: sink.AddPolyline({lb, lt, rt}); return;
    default: break;
    }
    if (sides & T)
        sink.AddLine(lt, rt);
    if (sides & R)
        sink.AddLine(rt, rb);
    if (sides & B)
        sink.AddLine(rb, lb);
    if (sides & L)
        sink.AddLine(lb, lt);
}

std::unique_ptr<CAlphaBitmapRC> DrawObject::RenderThumbnail(int width, int height)
{
    const CRect box = GetBBox(true);
    if (box.IsRectEmpty() || width <= 5 || height <= 5)
        return nullptr;
    double f = std::min(double(height - 5) / box.Height(), double(width - 5) / box.Width());
    f = std::min(f, 1.0 / 750);
    O2DLtGeneral view(f, 0, 0, 0, f, 0);
    const CRect mapped = view.Applied(box);
    view.Combine(O2DLtTranslate((width - mapped.left - mapped.right) / 2.0, (height - mapped.top - mapped.bottom) / 2.0));
    std::unique_ptr<CAlphaBitmapRC> rc;
    try {
        rc = std::make_unique<CAlphaBitmapRC>(width, height);
    } catch (const std::exception&) {
        return nullptr;
    }
    rc->SetViewTransform(view);
    rc->SetDrawMode(2);
    Render(*rc);
    rc->Flush();
    return rc;
}

namespace {

// The grey dashed screen pen of the frame hints, one device pixel wide.
void WithHintPen(CRenderContext& rc, const std::function<void()>& draw)
{
    const CRGBColour grey(0xC0C0C0);
    const CFillSolid fill(grey);
    const CLineStyleDashed dashed(rc.OneLogicalPixel(), {300, 300});
    rc.PushPen(CGDIPen(fill, nullptr, dashed));
    rc.PushBrush(CGDIBrush(CFill::GetNull()));
    draw();
    rc.PopBrush();
    rc.PopPen();
}

} // namespace

bool DrawObject::HintsShow(const CRenderContext& rc)
{
    return rc.GetDrawMode() == 0 && GetAppSettingBool(L"Frames Visible", true) &&
           !GetAppSettingBool(L"Clean Design", true);
}

int DrawObject::DrawBoundsFrameHint(CRenderContext& rc)
{
    if (HintsShow(rc)) {
        const CRect box = GetBBox();
        WithHintPen(rc, [&] { rc.Rectangle(box.left, box.top, box.right, box.bottom); });
    }
    return rc.GetDrawMode() == 0 ? 1 : 0;
}

int DrawObject::DrawFrameHints(CRenderContext& rc)
{
    if (!HintsShow(rc))
        return rc.GetDrawMode() == 0 ? 1 : 0;
    // Classes that count as frames without the flag (cropped pictures) too.
    if (!IsFrameObject())
        return 1;
    if (m_clipArea.HasPoints()) {
        if (GetEffectiveLineStyle().IsNone())
            WithHintPen(rc, [&] { rc.PolyCurve(m_clipArea); });
    } else {
        const CRect box = GetBBox();
        WithHintPen(rc, [&] { rc.Rectangle(box.left, box.top, box.right, box.bottom); });
    }
    return 1;
}

void DrawObject::DrawEditBadge(CRenderContext& rc)
{
    if (m_photoEditMark && rc.GetDrawMode() == 0)
        DrawPlaceholderOutline(rc);
}
