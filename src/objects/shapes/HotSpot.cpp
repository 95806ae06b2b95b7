#include "objects/shapes/HotSpot.h"

#include "attributes/Hyperlink.h"
#include "platform/common/props/IClassProperty.h"
#include "objects/pictures/PictureNames.h"
#include "objects/shapes/ShapeDataPosition.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CSurfaceBrush.h"
#include "platform/graphics/CSurfacePen.h"
#include "platform/kernel/CVariant.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(HotSpot, DrawObject, VERSIONABLE_SCHEMA | 10)

HotSpot::HotSpot()
{
    SetLineStyle(CLineStyleSolid(1000));
}

HotSpot::HotSpot(const HotSpot& other) : DrawObject(other), m_points(other.m_points) {}

void HotSpot::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const HotSpot*>(&source))
        CopyHotSpotFrom(*other);
    else
        DrawObject::CopyFrom(source);
}

void HotSpot::CopyHotSpotFrom(const HotSpot& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_points = other.m_points;
}

bool HotSpot::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return DrawObject::IsSameAs(other, flags) && m_points == static_cast<const HotSpot&>(other).m_points;
}

int HotSpot::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitHotSpot(this) : WALK_STOP;
}

void HotSpot::SetPoints(const O2DArrayPoint& points)
{
    m_points = points;
    Invalidate();
}

void HotSpot::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    m_points.RemoveAll();
    m_points.AppendRect(CRect(0, 0, r.Width(), r.Height()));
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    SetSize(CSize(r.Width(), r.Height()));
    Invalidate();
}

std::wstring HotSpot::GetKindDisplayName() const
{
    return ResText(4053, L"Hotspot");
}

std::wstring HotSpot::GetTypeName() const
{
    const Hyperlink* link = GetHyperlink();
    const std::wstring target = link ? link->GetAddress() : std::wstring();
    std::wstring text = FormatResString(2200, {target});
    return text.empty() ? L"Hotspot to " + target : text;
}

std::unique_ptr<ObjectPosition> HotSpot::CreatePosition(bool withAppearance)
{
    return std::make_unique<ShapeDataPosition<HotSpot, O2DArrayPoint>>(this, withAppearance, &HotSpot::GetPointsCopy,
                                                                      &HotSpot::SetPoints);
}

int HotSpot::Render(CRenderContext& rc)
{
    if (rc.GetDrawMode() != 0 || m_points.IsEmpty())
        return 0;
    rc.PushWorldTransform(GetScale());
    rc.PushSurfacePen(CSurfacePen(1, 1, kOutlineColour));
    rc.PushSurfaceBrush(CSurfaceBrush());
    O2DPolyPolygon outline;
    outline.AddPolygon(m_points);
    outline.AddClose();
    rc.SurfacePolyPolyline(outline);
    rc.PopSurfaceBrush();
    rc.PopSurfacePen();
    rc.PopWorldTransform();
    return rc.IsAborted() ? 1 : 0;
}

int HotSpot::RenderForOutput(CRenderContext& rc)
{
    DrawBoundsOutline(rc);
    return 0;
}

void HotSpot::RecalcBounds()
{
    DrawObject::RecalcBounds();
    CRect box = m_points.GetBBox();
    GetScale().ApplyTo(box);
    box.NormalizeRect();
    SetPathBBox(box);
    SetBoxes(box, box, box);
}

void HotSpot::ApplyScale(const O2DLtScale& scale)
{
    m_points.Transform(scale);
    DrawObject::ApplyScale(scale);
}

void HotSpot::GetAlphaOutline(O2DPolyPolygon& outline)
{
    O2DArrayPoint pixels = m_points;
    pixels.Transform(O2DLtScale(0.001, 0.001));
    outline.AddPolygon(pixels);
}

void HotSpot::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring() || schema > 0)
        m_points.Serialize(ar);
    else
        m_points.RemoveAll();
    if (ar.IsLoading())
        UpdateWrapOutline();
}

bool HotSpot::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    bag->AddAttribute(L"Polygon", m_points.ToVariant());
    return true;
}

bool HotSpot::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    CVariant value;
    O2DArrayPoint points;
    if (bag->GetAttribute(L"Polygon", value) && points.FromVariant(value))
        m_points = std::move(points);
    else if (bag->GetLoadDefaults())
        m_points.RemoveAll();
    UpdateWrapOutline();
    UpdateFixedPorts();
    return true;
}
