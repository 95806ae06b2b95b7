#include "objects/shapes/QuickShape.h"

#include "attributes/Border.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureNames.h"
#include "objects/shapes/ShapeSupport.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCUnit.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolyCurve.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

#include <cmath>

using namespace OrvelGDI;
using ShapeSupport::IsNoFill;
using ShapeSupport::IsNoLine;

VT_IMPLEMENT_SERIAL(QuickShape, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
// Tolerance of the flattened outline, in units.
constexpr double kOutlineTolerance = 50;
} // namespace

QuickShape::QuickShape() : m_shape(O2DQuickShapesLibrary::Instance().CreateQuickShape(0))
{
    UpdateFixedPorts();
}

QuickShape::QuickShape(const QuickShape& other)
    : DrawObject(other), m_type(other.m_type), m_shape(other.m_shape->Clone()), m_outline(other.m_outline)
{
}

void QuickShape::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const QuickShape*>(&source))
        CopyQuickShapeFrom(*other);
    else
        DrawObject::CopyFrom(source);
}

void QuickShape::CopyQuickShapeFrom(const QuickShape& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_shape = other.m_shape->Clone();
    m_type = other.m_type;
    m_outline = other.m_outline;
}

bool QuickShape::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return DrawObject::IsSameAs(other, flags) && *m_shape == *static_cast<const QuickShape&>(other).m_shape;
}

int QuickShape::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitQuickShape(this) : WALK_STOP;
}

bool QuickShape::SetShapeType(int type)
{
    std::unique_ptr<O2DQuickShape> shape = O2DQuickShapesLibrary::Instance().CreateQuickShape(type);
    if (!shape)
        return false;
    SetShape(std::move(shape));
    return true;
}

void QuickShape::SetShape(std::unique_ptr<O2DQuickShape> shape)
{
    if (!shape)
        return;
    m_shape = std::move(shape);
    m_type = O2DQuickShapesLibrary::Instance().GetIndex(*m_shape);
    RebuildOutline();
}

void QuickShape::SetShapeParam(int index, const O2DQuickShapeParam& param)
{
    m_shape->SetParam(index, param);
    RebuildOutline();
}

void QuickShape::SetParamUnitValue(int index, const OCUnit& value)
{
    m_shape->SetUnitValue(index, value);
    RebuildOutline();
}

CRect QuickShape::GetShapeRect() const
{
    const CSize size = GetObjectSize();
    return CRect(0, 0, size.cx, size.cy);
}

void QuickShape::RebuildOutline()
{
    m_outline.RemoveAll();
    m_shape->GetOutline(m_outline, GetShapeRect(), kOutlineTolerance);
    Invalidate();
    UpdateWrapOutline();
    // Connectors attach to the shape's points as soon as it has its geometry,
    // not only once something has asked for its bounds.
    UpdateFixedPorts();
}

bool QuickShape::IsPlainRectangle() const
{
    return m_type == 0 && m_shape->GetParam(0).value == 0;
}

O2DPolyCurve QuickShape::MakeCurve() const
{
    O2DPolyCurve curve;
    m_shape->GetOutline(curve, GetShapeRect());
    return curve;
}

bool QuickShape::GetOutlinePolygon(O2DPolyPolygon& out, bool normalise)
{
    RebuildOutline();
    out.RemoveAll();
    if (m_outline.IsEmpty())
        return true;
    const O2DPolyPolygon& first = m_outline.GetAt(0);
    const CLineStyle* line = GetLineStyle();
    if (!IsNoLine(line)) {
        const bool closed = m_outline.IsClosed(0);
        O2DPolyCurve stroke;
        ShapeSupport::AppendStrokeOutline(*line, first, closed, closed && !IsNoFill(GetBrushFill()), stroke);
        stroke.ExpandAdaptive(out, kOutlineTolerance);
    } else {
        out = first;
    }
    if (normalise) {
        const CRect box = out.GetBBox();
        out.Offset(-box.left, -box.top);
    }
    return true;
}

void QuickShape::SetShapeSize(CSize size)
{
    SetSize(size);
    RebuildOutline();
}

void QuickShape::InitialiseInRect(const CRect& rect, const OCAttributesMgr* defaults)
{
    if (defaults && GetDocument())
        ApplyDefaultAttributes(*defaults, rect);
    CRect r = rect;
    r.NormalizeRect();
    const CLineStyle* line = GetLineStyle();
    if (!IsNoLine(line) && !IsNoFill(GetPenFill())) {
        const int32_t outer = static_cast<int32_t>(std::lround(line->GetWidth() * line->GetOuterFraction()));
        r.DeflateRect(outer, outer);
    }
    SetScale(O2DLtScale());
    SetSize(CSize(std::max(r.Width(), 0), std::max(r.Height(), 0)));
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    RebuildOutline();
}

void QuickShape::ApplyScale(const O2DLtScale& scale)
{
    DrawObject::ApplyScale(scale);
    const CSize size = GetObjectSize();
    SetSize(CSize(static_cast<int32_t>(std::lround(std::fabs(scale.ApplyToX(size.cx)))),
                  static_cast<int32_t>(std::lround(std::fabs(scale.ApplyToY(size.cy))))));
    RebuildOutline();
}

bool QuickShape::SupportsLineAlignment() const
{
    return m_type != 35 && m_type != 38 && m_type != 39;
}

void QuickShape::SetLineStyle(const CLineStyle& style)
{
    if (SupportsLineAlignment()) {
        DrawObject::SetLineStyle(style);
        return;
    }
    std::unique_ptr<CLineStyle> centred = style.Clone();
    centred->SetAlignment(0.5, 0.5);
    DrawObject::SetLineStyle(*centred);
}

std::wstring QuickShape::GetNameBase() const
{
    std::wstring name = FormatResString(2215, {m_shape->GetName()});
    return name.empty() ? L"Quick " + std::wstring(m_shape->GetName()) : name;
}

void QuickShape::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    ShapeSupport::StoreDefaults(*this, settings);
}

void QuickShape::ApplyDefaultAttributes(const OCAttributesMgr& settings)
{
    ShapeSupport::ApplyDefaults(*this, settings, true);
}

void QuickShape::ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect& /*rect*/)
{
    ApplyDefaultAttributes(settings);
}

int QuickShape::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered)
        DrawShape(rc);
    const int aborted = DrawObject::Render(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

void QuickShape::DrawShape(CRenderContext& rc)
{
    if (m_outline.IsEmpty())
        return;
    const O2DPolyCurve curve = MakeCurve();
    ShapeSupport::DrawPath(*this, rc, curve, false, GetShapeRect());
}

bool QuickShape::HitTest(int32_t x, int32_t y, int32_t tolerance, bool fillOnly)
{
    if (fillOnly && GetClipArea().HasPoints())
        return DrawObject::HitTest(x, y, tolerance, fillOnly);
    const CPoint p(x, y);
    const double reach = tolerance + ShapeSupport::LineWidth(*this);
    for (size_t i = 0; i < m_outline.GetCount(); ++i)
        if (O2DGeometry::IsPointNearRegion(m_outline.GetAt(i), p, reach, m_outline.IsClosed(i)))
            return true;
    if (IsNoFill(GetBrushFill()) && fillOnly)
        return false;
    for (size_t i = 0; i < m_outline.GetCount(); ++i)
        if (m_outline.IsClosed(i) && O2DGeometry::IsPointInRegion(m_outline.GetAt(i), p))
            return true;
    return false;
}

void QuickShape::RecalcBounds()
{
    DrawObject::RecalcBounds();
    if (m_outline.IsEmpty())
        return;
    CRect path = GetShapeRect();
    path.NormalizeRect();
    path.UnionRect(path, m_outline.GetBBox());
    CRect box = path;
    if (const CLineStyle* line = GetLineStyle(); !IsNoLine(line))
        box.UnionRect(box, line->GetBBox(MakeCurve()));
    if (GetClipArea().HasPoints()) {
        box = GetClipArea().GetBBox();
        box.InflateRect(GetClipFeather(), GetClipFeather());
        box.NormalizeRect();
    }
    if (const Border* border = GetBorder())
        border->InflateRect(box, true);
    UniteDecorationBox(box);
    SetPathBBox(path);
    SetBoxes(box, path, box);
}

void QuickShape::GetWrapShape(O2DPolyCurve& shape)
{
    for (size_t i = 0; i < m_outline.GetCount(); ++i)
        if (m_outline.IsClosed(i))
            shape.AddCurves(m_outline.GetAt(i), true);
}

void QuickShape::GetOutlines(O2DPolyPolyCurve& outlines)
{
    for (size_t i = 0; i < m_outline.GetCount(); ++i) {
        O2DPolyCurve curve;
        curve.AddCurves(m_outline.GetAt(i), m_outline.IsClosed(i));
        outlines.Add(std::move(curve));
    }
}

void QuickShape::GetShapeOutline(IShapeOutlineSink& sink) const
{
    sink.AddPolyCurve(MakeCurve());
}

void QuickShape::ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports)
{
    std::vector<CPoint> points;
    m_shape->GetConnectionPoints(GetShapeRect(), points);
    for (CPoint p : points)
        ports.push_back(std::make_unique<Port>(this, p));
}

void QuickShape::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_shape.get());
        int type = m_type;
        OCFF::Serialize(ar, type);
        return;
    }
    std::unique_ptr<O2DQuickShape> shape(
        static_cast<O2DQuickShape*>(ar.ReadNewObject(RUNTIME_CLASS(O2DQuickShape))));
    int type = 0;
    OCFF::Serialize(ar, type);
    if (!shape)
        ar.ThrowArchive(CArchiveException::badClass);
    // The shape's own record names its type; the stored number follows it.
    m_shape = std::move(shape);
    m_type = O2DQuickShapesLibrary::Instance().GetIndex(*m_shape);
    RebuildOutline();
}

bool QuickShape::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PutChildProperties(bag, L"Qs", *m_shape);
    return true;
}

bool QuickShape::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    auto shape = std::make_unique<O2DQuickShape>();
    if (!bag->GetChild(L"Qs") || !GetChildProperties(bag, L"Qs", *shape))
        return false;
    m_shape = std::move(shape);
    m_type = O2DQuickShapesLibrary::Instance().GetIndex(*m_shape);
    RebuildOutline();
    return true;
}
