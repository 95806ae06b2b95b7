#include "objects/shapes/PolyCurveObject.h"

#include "attributes/Border.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureNames.h"
#include "objects/shapes/ShapeDataPosition.h"
#include "objects/shapes/ShapeSupport.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyPolyCurve.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;
using ShapeSupport::IsNoFill;
using ShapeSupport::IsNoLine;

VT_IMPLEMENT_SERIAL(PolyCurveObject, DrawObject, VERSIONABLE_SCHEMA | 10)

PolyCurveObject::PolyCurveObject(const PolyCurveObject& other)
    : DrawObject(other), m_curve(other.m_curve), m_fillOpenCurve(other.m_fillOpenCurve), m_region(other.m_region)
{
}

void PolyCurveObject::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const PolyCurveObject*>(&source))
        CopyPolyCurveFrom(*other);
    else
        DrawObject::CopyFrom(source);
}

void PolyCurveObject::CopyPolyCurveFrom(const PolyCurveObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_curve = other.m_curve;
    m_region = other.m_region;
    m_fillOpenCurve = other.m_fillOpenCurve;
}

bool PolyCurveObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const PolyCurveObject&>(other); // same class, checked above
    return m_fillOpenCurve == o.m_fillOpenCurve && m_curve == o.m_curve;
}

int PolyCurveObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitPolyCurveObject(this) : WALK_STOP;
}

void PolyCurveObject::SetFillOpenCurve(bool on)
{
    if (on == m_fillOpenCurve)
        return;
    m_fillOpenCurve = on;
    if (!IsNoFill(GetBrushFill()))
        UpdateWrapOutline();
}

void PolyCurveObject::SetCurve(const O2DPolyCurve& curve)
{
    m_curve = curve;
    Invalidate();
    UpdateWrapOutline();
}

void PolyCurveObject::SetSingleCurve(const O2DCurve& curve)
{
    m_curve.DeleteAll();
    m_curve.Add(curve);
}

bool PolyCurveObject::HasClosedCurve() const
{
    for (const O2DCurve& c : m_curve)
        if (c.IsClosed())
            return true;
    return false;
}

std::wstring PolyCurveObject::GetNameBase() const
{
    return HasClosedCurve() ? ResText(2179, L"Closed Shape") : ResText(2178, L"Line");
}

void PolyCurveObject::SetBrushFill(const CFill& fill)
{
    const bool before = IsNoFill(GetBrushFill());
    m_fillOpenCurve = !fill.IsNone();
    DrawObject::SetBrushFill(fill);
    if (before != fill.IsNone())
        UpdateWrapOutline();
}

void PolyCurveObject::SetPenFill(const CFill& fill)
{
    const bool before = IsNoFill(GetPenFill());
    DrawObject::SetPenFill(fill);
    if (before != fill.IsNone())
        UpdateWrapOutline();
}

void PolyCurveObject::SetLineStyle(const CLineStyle& style)
{
    const CLineStyle* old = GetLineStyle();
    const bool wasNone = IsNoLine(old);
    const int32_t oldWidth = wasNone ? 0 : static_cast<int32_t>(old->GetWidth());
    DrawObject::SetLineStyle(style);
    if (wasNone != style.IsNone() || oldWidth != static_cast<int32_t>(style.GetWidth()))
        UpdateWrapOutline();
}

void PolyCurveObject::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    settings.Set(L"DefaultFillOpenCurve", m_fillOpenCurve);
    ShapeSupport::StoreDefaults(*this, settings);
}

void PolyCurveObject::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    bool fillOpen = m_fillOpenCurve;
    if (settings.Get(L"DefaultFillOpenCurve", fillOpen))
        m_fillOpenCurve = fillOpen;
    const bool fillable = HasClosedCurve() || m_fillOpenCurve;
    const bool fillOpenBefore = m_fillOpenCurve;
    if (!settings.HasKey(L"DefaultBrushFill"))
        DrawObject::SetBrushFill(CFillNone());
    ShapeSupport::ApplyDefaults(*this, settings, fillable);
    // The brush setter couples the flag to the fill; the default decides it here.
    m_fillOpenCurve = fillOpenBefore;
    UpdateWrapOutline();
}

void PolyCurveObject::ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& /*rect*/)
{
    ApplyDefaultAttributes(settings);
}

std::unique_ptr<ObjectPosition> PolyCurveObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<ShapeDataPosition<PolyCurveObject, O2DPolyCurve>>(
        this, withAppearance, &PolyCurveObject::GetCurveCopy, &PolyCurveObject::SetCurve);
}

int PolyCurveObject::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered)
        DrawShape(rc);
    return DrawObject::Render(rc);
}

void PolyCurveObject::DrawShape(CRenderContext& rc)
{
    rc.PushWorldTransform(GetScale());
    ShapeSupport::DrawPath(*this, rc, m_curve, m_fillOpenCurve, m_curve.GetBBox());
    rc.PopWorldTransform();
}

bool PolyCurveObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool fillOnly)
{
    GetBBox(); // rebuilds the region when the geometry changed
    double px = x, py = y;
    GetScale().GetInverse().ApplyTo(px, py);
    const CPoint p(static_cast<int32_t>(px), static_cast<int32_t>(py));
    const bool fillable = !IsNoFill(GetBrushFill()) && (HasClosedCurve() || m_fillOpenCurve);
    if ((fillOnly && !fillable) || !O2DGeometry::IsPointInRegion(m_region, p)) {
        const double reach = tolerance + ShapeSupport::LineWidth(*this) / 2;
        for (size_t i = 0; i < m_region.GetPolygonCount(); ++i) {
            const bool closed = i < m_curve.GetSize() && m_curve[i].IsClosed();
            if (O2DGeometry::IsPointNearPolyline(m_region.GetPoints(i), m_region.GetPointCount(i), p, reach, closed))
                return true;
        }
        return false;
    }
    return true;
}

void PolyCurveObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    m_region.RemoveAll();
    m_curve.ExpandAdaptive(m_region, kTolerance);
    CRect path = m_curve.GetBBox();
    const CLineStyle* line = GetLineStyle();
    CRect stroked = IsNoLine(line) ? m_region.GetBBox() : line->GetBBox(m_curve);
    GetScale().ApplyTo(path);
    GetScale().ApplyTo(stroked);
    path.NormalizeRect();
    stroked.NormalizeRect();
    if (GetClipArea().HasPoints()) {
        stroked = GetClipArea().GetBBox();
        stroked.InflateRect(GetClipFeather(), GetClipFeather());
        stroked.NormalizeRect();
    }
    if (const Border* border = GetBorder())
        border->InflateRect(stroked, true);
    UniteDecorationBox(stroked);
    SetPathBBox(path);
    SetBoxes(stroked, path, stroked);
}

void PolyCurveObject::ApplyScale(const O2DLtScale& scale)
{
    m_curve.Transform(scale);
    DrawObject::ApplyScale(scale);
}

void PolyCurveObject::GetWrapShape(O2DPolyCurve& shape)
{
    const bool filled = !IsNoFill(GetBrushFill());
    const CLineStyle* line = GetLineStyle();
    for (const O2DCurve& c : m_curve) {
        O2DPolyPolygon points;
        c.ExpandAdaptive(points, kTolerance);
        if (points.GetPolygonCount() == 0)
            continue;
        if (ShapeSupport::HasVisibleLine(*this) || !filled) {
            if (!IsNoLine(line))
                ShapeSupport::AppendStrokeOutline(*line, points, c.IsClosed() || filled, filled, shape);
        } else {
            shape.AddCurves(points, true);
        }
    }
    shape.Transform(GetScale());
}

bool PolyCurveObject::GetOutlinePolygon(O2DPolyPolygon& out, bool normalise)
{
    const CLineStyle* line = GetLineStyle();
    if (!IsNoLine(line)) {
        O2DPolyPolygon points;
        m_curve.ExpandAdaptive(points, kTolerance);
        const bool closed = m_curve.IsClosed();
        O2DPolyCurve stroke;
        ShapeSupport::AppendStrokeOutline(*line, points, closed, closed && !IsNoFill(GetBrushFill()), stroke);
        m_region.RemoveAll();
        stroke.ExpandAdaptive(m_region, kTolerance);
        if (normalise) {
            const CRect box = m_region.GetBBox();
            m_region.Offset(-box.left, -box.top);
        }
    } else {
        GetBBox();
    }
    out = m_region;
    return true;
}

void PolyCurveObject::GetOutlines(O2DPolyPolyCurve& outlines)
{
    outlines.Add(m_curve);
}

void PolyCurveObject::GetShapeOutline(IShapeOutlineSink& sink) const
{
    sink.AddPolyCurve(m_curve);
}

void PolyCurveObject::ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports)
{
    for (const O2DCurve& c : m_curve)
        for (size_t i = 0; i < c.GetPointCount(); ++i)
            if (c.GetPointType(i) == kConnectionPointType)
                ports.push_back(std::make_unique<Port>(this, c.GetPoint(i)));
}

void PolyCurveObject::AfterLoad(bool dropOpenFill)
{
    Invalidate();
    UpdateWrapOutline();
    if (dropOpenFill && !m_curve.IsEmpty() && !HasClosedCurve() && !IsNoFill(GetBrushFill()))
        DrawObject::SetBrushFill(CFillNone());
}

void PolyCurveObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    DrawObject::Serialize(ar);
    if (ar.IsLoading())
        m_curve.DeleteAll();
    m_curve.Serialize(ar);
    if (ar.IsStoring() || schema >= 2)
        OCFF::SerializeAsBool(ar, m_fillOpenCurve);
    else
        m_fillOpenCurve = schema == 1;
    if (ar.IsLoading())
        AfterLoad(schema == 0);
}

void PolyCurveObject::SerializeSingleCurve(CArchive& ar, int schema)
{
    DrawObject::Serialize(ar);
    O2DCurve curve;
    if (ar.IsStoring() && !m_curve.IsEmpty())
        curve = m_curve[0];
    curve.Serialize(ar);
    if (ar.IsLoading()) {
        m_curve.DeleteAll();
        m_curve.Add(std::move(curve));
    }
    if (ar.IsStoring() || schema >= 3)
        OCFF::SerializeAsBool(ar, m_fillOpenCurve);
    else
        m_fillOpenCurve = schema == 2;
    if (ar.IsLoading())
        AfterLoad(schema <= 1);
}

bool PolyCurveObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    m_curve.GetProperties(bag->AddProperty(L"PolyCurve"));
    PropWriteBoolAlways(bag, L"FillOpenCurve", m_fillOpenCurve);
    return true;
}

bool PolyCurveObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    if (IClassProperty* node = bag->GetChild(L"PolyCurve")) {
        O2DPolyCurve curve;
        if (curve.SetProperties(node))
            m_curve = std::move(curve);
    } else if (IClassProperty* old = bag->GetChild(L"curve")) {
        O2DCurve curve;
        if (curve.SetProperties(old))
            m_curve.Add(std::move(curve));
    }
    bool fillOpen = true;
    ReadPropertyBool(bag, L"FillOpenCurve", fillOpen);
    m_fillOpenCurve = fillOpen;
    Invalidate();
    UpdateWrapOutline();
    UpdateFixedPorts();
    return true;
}
