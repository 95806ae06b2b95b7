#include "objects/shapes/ShapeSupport.h"

#include "objects/DrawObject.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/geometry/O2DDblPoint.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/COutlineLineVisitor.h"
#include "platform/graphics/CRenderContext.h"

#include <memory>
#include <vector>

using namespace OrvelGDI;

namespace ShapeSupport {

bool IsNoFill(const CFill* fill)
{
    return !fill || fill->IsNone();
}

bool IsNoLine(const CLineStyle* line)
{
    return !line || line->IsNone();
}

bool HasVisibleLine(const DrawObject& object)
{
    return !IsNoLine(object.GetLineStyle()) && !IsNoFill(object.GetPenFill());
}

int32_t LineWidth(const DrawObject& object)
{
    const CLineStyle* line = object.GetLineStyle();
    return IsNoLine(line) ? 0 : static_cast<int32_t>(line->GetWidth());
}

void DrawPath(DrawObject& object, CRenderContext& rc, const O2DPolyCurve& curve, bool fillOpen, const CRect& box)
{
    object.DrawBorder(rc, true, box);
    object.RenderDecoration(rc, true);
    const CFill* brush = object.GetBrushFill();
    rc.PushBrush(CGDIBrush(brush ? *brush : CFill::GetNull(), object.GetBrushTransparency()));
    rc.PushPen(CGDIPen(object.GetEffectivePenFill(), object.GetPenTransparency(), object.GetEffectiveLineStyle()));
    const bool clipped = object.GetClipArea().HasPoints();
    if (clipped)
        rc.PushClipArea(object.GetClipArea(), object.GetClipFeather());
    const bool fillBefore = rc.SetFillUnclosedCurves(fillOpen);
    const FillMode modeBefore =
        rc.SetPolyFillMode(object.GetPolyFillMode() == 2 ? FillMode::Winding : FillMode::Alternate);
    rc.PolyCurve(curve);
    rc.SetPolyFillMode(modeBefore);
    rc.SetFillUnclosedCurves(fillBefore);
    if (clipped)
        rc.PopClipArea();
    rc.PopPen();
    rc.PopBrush();
    object.DrawBorder(rc, false, box);
    object.RenderDecoration(rc, false);
}

void AppendStrokeOutline(const CLineStyle& line, const O2DPolyPolygon& contours, bool closed, bool filled,
                         O2DPolyCurve& out)
{
    for (size_t i = 0; i < contours.GetPolygonCount(); ++i) {
        const size_t count = contours.GetPointCount(i);
        const CPoint* points = contours.GetPoints(i);
        if (count < 2)
            continue;
        const bool reversed = closed && O2DGeometry::Direction(points, count) == -1;
        COutlineLineVisitor visitor(filled && !reversed, reversed);
        std::vector<O2DDblPoint> pts;
        pts.reserve(count);
        for (size_t k = 0; k < count; ++k)
            pts.push_back(O2DDblPoint(points[k].x, points[k].y));
        const size_t counts[1] = {count};
        line.Generate(pts.data(), counts, 1, closed, visitor);
        visitor.AppendTo(out);
    }
}

void StoreDefaults(const DrawObject& object, OCAttributesMgr& settings)
{
    auto store = [&](const wchar_t* key, const CObject* value) {
        if (value)
            settings.Set(key, *value);
    };
    store(L"DefaultBrushFill", object.GetBrushFill());
    store(L"DefaultBrushTransparency", object.GetBrushTransparency() ? object.GetBrushTransparency() : &CFill::GetNull());
    store(L"DefaultPenFill", object.GetPenFill());
    store(L"DefaultPenTransparency", object.GetPenTransparency());
    store(L"DefaultLineStyle", object.GetLineStyle());
    settings.Set(L"DefaultPolyFillMode", static_cast<int>(object.GetPolyFillMode()));
}

void ApplyDefaults(DrawObject& object, const OCAttributesMgr& settings, bool applyBrush)
{
    auto fill = [&](const wchar_t* key, void (DrawObject::*setter)(const CFill&)) {
        const CObject* value = nullptr;
        if (settings.GetConst(key, value))
            if (const auto* f = dynamic_cast<const CFill*>(value))
                (object.*setter)(*f);
    };
    if (applyBrush)
        fill(L"DefaultBrushFill", &DrawObject::SetBrushFill);
    fill(L"DefaultBrushTransparency", &DrawObject::SetBrushTransparency);
    fill(L"DefaultPenFill", &DrawObject::SetPenFill);
    fill(L"DefaultPenTransparency", &DrawObject::SetPenTransparency);
    const CObject* line = nullptr;
    if (settings.GetConst(L"DefaultLineStyle", line))
        if (const auto* style = dynamic_cast<const CLineStyle*>(line); style && !style->IsNone())
            object.SetLineStyle(*style);
    int mode = object.GetPolyFillMode();
    if (settings.Get(L"DefaultPolyFillMode", mode))
        object.SetPolyFillMode(mode);
}

} // namespace ShapeSupport
