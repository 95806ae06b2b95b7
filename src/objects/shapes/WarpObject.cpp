#include "objects/shapes/WarpObject.h"

#include "attributes/WebExportInfo.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/WarpCache.h"
#include "objects/shapes/ShapeDataPosition.h"
#include "platform/classlib/OCFF.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DGeometry.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/site/actions/WebActionList.h"

#include <cmath>
#include <vector>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(WarpObject, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr double kWrapFitTolerance = 800;
} // namespace

WarpObject::WarpObject(const WarpObject& other)
    : DrawObject(other), m_mesh(other.m_mesh ? std::make_unique<CWarpMesh>(*other.m_mesh) : nullptr),
      m_usePathBBox(other.m_usePathBBox)
{
}

void WarpObject::CopyFrom(const DrawObject& source)
{
    if (&source == this)
        return;
    DrawObject::CopyFrom(source);
    if (const auto* other = dynamic_cast<const WarpObject*>(&source)) {
        m_mesh = other->m_mesh ? std::make_unique<CWarpMesh>(*other->m_mesh) : nullptr;
        m_usePathBBox = other->m_usePathBBox;
    }
}

bool WarpObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const WarpObject&>(other);
    if (bool(m_mesh) != bool(o.m_mesh) || (m_mesh && *m_mesh != *o.m_mesh))
        return false;
    return m_usePathBBox == o.m_usePathBBox;
}

int WarpObject::Accept(VisitorObject* visitor)
{
    if (!visitor)
        return WALK_STOP;
    return GetPrimaryObject() ? visitor->VisitWarpObject(this) : WALK_CONTINUE;
}

CRect WarpObject::GetSourceBox() const
{
    DrawObject* source = GetPrimaryObject();
    if (!source)
        return CRect();
    return m_usePathBBox ? source->GetPathBBox(true) : source->GetBaseBBox(true);
}

CWarpMesh& WarpObject::EnsureMesh()
{
    if (!m_mesh) {
        m_mesh = std::make_unique<CWarpMesh>();
        m_mesh->Create(1, 1, CRect(), false);
    }
    return *m_mesh;
}

bool WarpObject::CreateMesh(int rows, int columns)
{
    auto mesh = std::make_unique<CWarpMesh>();
    DrawObject* source = GetPrimaryObject();
    m_usePathBBox = source && source->IsKindOf(CRuntimeClass::FromName("ArtTextObject"));
    mesh->SetBitmapWarp(false);
    if (!mesh->Create(rows, columns, GetSourceBox(), true)) {
        m_mesh.reset();
        return false;
    }
    m_mesh = std::move(mesh);
    InvalidateWarp();
    return true;
}

void WarpObject::SetEnvelopeStyle(int commandId)
{
    if (m_mesh && commandId != kEnvelopeCommandBase && commandId != kEnvelopeCommandBase - 1)
        m_mesh->SetFromO2DEnvelopeStyle(commandId - kEnvelopeCommandBase);
    InvalidateWarp();
}

void WarpObject::SetMesh(const CWarpMesh* mesh)
{
    if (!mesh)
        return;
    EnsureMesh() = *mesh;
    InvalidateWarp();
}

void WarpObject::InvalidateWarp()
{
    Invalidate();
    if (m_mesh)
        m_mesh->GetNet().InvalidateBBox();
    if (DrawObject* source = GetPrimaryObject()) {
        WarpCache::DropAllIn(*source);
        source->Invalidate();
    }
}

void WarpObject::TakeOverFromSource()
{
    DrawObject* source = GetPrimaryObject();
    if (!source)
        return;
    SetWrapOutline(source->GetWrapOutline());
    if (source->GetPenFill())
        DrawObject::SetPenFill(*source->GetPenFill());
    if (source->GetPenTransparency())
        DrawObject::SetPenTransparency(*source->GetPenTransparency());
    if (source->GetBrushFill())
        DrawObject::SetBrushFill(*source->GetBrushFill());
    if (source->GetBrushTransparency())
        DrawObject::SetBrushTransparency(*source->GetBrushTransparency());
    if (source->GetLineStyle())
        DrawObject::SetLineStyle(*source->GetLineStyle());
    DrawObject::SetBorder(source->GetBorder());
    SetObjectStyle(source->GetObjectStyle());
    TakeBackFromSource();
}

void WarpObject::TakeBackFromSource()
{
    DrawObject* source = GetPrimaryObject();
    if (!source)
        return;
    SetWebExportInfo(source->SetWebExportInfo(nullptr, false));
    SetPopupMenuOptions(source->SetPopupMenuOptions(nullptr, false));
    SetWebActionList(source->SetWebActionList(nullptr, false));
    SetAttachOptions(source->GetAttachOptionX(), source->GetAttachOptionY());
    SetScaleOptions(source->GetScaleOptionX(), source->GetScaleOptionY());
    SetObjectID(source->GetObjectID());
    SetWriteIds(source->GetWriteIdObject(), source->GetWriteIdRow(), source->GetWriteIdCell());
}

void WarpObject::GiveBackToSource()
{
    DrawObject* source = GetPrimaryObject();
    if (!source)
        return;
    source->SetWebExportInfo(SetWebExportInfo(nullptr, false));
    source->SetPopupMenuOptions(SetPopupMenuOptions(nullptr, false));
    source->SetWebActionList(SetWebActionList(nullptr, false));
    source->SetAttachOptions(GetAttachOptionX(), GetAttachOptionY());
    source->SetScaleOptions(GetScaleOptionX(), GetScaleOptionY());
    source->SetObjectID(GetObjectID());
    source->SetWriteIds(GetWriteIdObject(), GetWriteIdRow(), GetWriteIdCell());
}

void WarpObject::SetSourceMergeField(const std::wstring& name)
{
    if (DrawObject* source = GetPrimaryObject())
        source->SetMergeField(name);
}

std::wstring WarpObject::GetTypeName() const
{
    return ResText(6178, L"Mesh Warp");
}

std::wstring WarpObject::GetNameBase() const
{
    DrawObject* source = GetPrimaryObject();
    return source ? source->GetNameBase() : DrawObject::GetNameBase();
}

bool WarpObject::CanHaveHyperlink() const
{
    DrawObject* source = GetPrimaryObject();
    return source && source->CanHaveHyperlink();
}

Hyperlink* WarpObject::GetHyperlink() const
{
    DrawObject* source = GetPrimaryObject();
    return source ? source->GetHyperlink() : nullptr;
}

std::wstring WarpObject::GetText() const
{
    DrawObject* source = GetPrimaryObject();
    return source ? source->GetText() : std::wstring();
}

void WarpObject::SetText(const std::wstring& text)
{
    if (DrawObject* source = GetPrimaryObject())
        source->SetText(text);
    InvalidateWarp();
}

std::unique_ptr<ObjectPosition> WarpObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<ShapeDataPosition<WarpObject, CWarpMesh>>(this, withAppearance, &WarpObject::GetMeshCopy,
                                                                     &WarpObject::RestoreMesh);
}

#define VT_FORWARD_FILL(Setter)                                                                                     \
    void WarpObject::Setter(const CFill& fill)                                                                      \
    {                                                                                                               \
        DrawObject::Setter(fill);                                                                                   \
        if (DrawObject* source = GetPrimaryObject())                                                                \
            source->Setter(fill);                                                                                   \
    }
VT_FORWARD_FILL(SetPenFill)
VT_FORWARD_FILL(SetPenTransparency)
VT_FORWARD_FILL(SetBrushFill)
VT_FORWARD_FILL(SetBrushTransparency)
#undef VT_FORWARD_FILL

void WarpObject::SetLineStyle(const CLineStyle& style)
{
    DrawObject::SetLineStyle(style);
    if (DrawObject* source = GetPrimaryObject())
        source->SetLineStyle(style);
}

bool WarpObject::SetBorder(const Border* border)
{
    const bool changed = DrawObject::SetBorder(border);
    if (DrawObject* source = GetPrimaryObject())
        source->SetBorder(border);
    return changed;
}

int WarpObject::Render(CRenderContext& rc)
{
    if (DrawEffect::RenderEffects(rc) != kRendered)
        DrawShape(rc);
    return rc.IsAborted() ? 1 : 0;
}

void WarpObject::DrawShape(CRenderContext& rc)
{
    DrawObject* source = GetPrimaryObject();
    if (!source || !m_mesh)
        return;
    m_mesh->SetSrcBBox(GetSourceBox(), true);
    rc.PushMesh(m_mesh.get());
    rc.PushWorldTransform(source->GetLocalTransform());
    source->Render(rc);
    rc.PopWorldTransform();
    rc.PopMesh();
}

void WarpObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    DrawObject* source = GetPrimaryObject();
    if (!source || !m_mesh) {
        SetPathBBox(CRect());
        SetBoxes(CRect(), CRect(), CRect());
        return;
    }
    // The net's box is in fractions of the source box.
    const O2DDblRect f = m_mesh->GetNet().GetBBox();
    const CRect s = GetSourceBox();
    const double w = s.Width(), h = s.Height();
    const CRect box(static_cast<int32_t>(s.left + w * f.left), static_cast<int32_t>(s.top + h * f.top),
                    static_cast<int32_t>(s.right + w * (f.right - 1)), static_cast<int32_t>(s.bottom + h * (f.bottom - 1)));
    SetPathBBox(box);
    SetBoxes(box, box, GetEffectBounds(box.Normalized()));
}

void WarpObject::GetWrapShape(O2DPolyCurve& shape)
{
    DrawObject* source = GetPrimaryObject();
    if (!source)
        return;
    O2DPolyCurve own;
    source->GetWrapShape(own);
    O2DPolyPolygon polygons;
    own.ExpandAdaptive(polygons, 1);
    const bool warp = m_mesh && !source->IsKindOf(CRuntimeClass::FromName("PictureObject"));
    for (size_t i = 0; i < polygons.GetPolygonCount(); ++i) {
        std::vector<O2DDblPoint> points;
        for (size_t k = 0; k < polygons.GetPointCount(i); ++k) {
            const CPoint p = polygons.GetPoints(i)[k];
            points.push_back(O2DDblPoint(p.x, p.y));
        }
        if (warp)
            points = m_mesh->ApplyTo(points, true, 10);
        std::vector<CPoint> ints;
        for (const O2DDblPoint& p : points)
            ints.push_back(CPoint(static_cast<int32_t>(std::lround(p.x)), static_cast<int32_t>(std::lround(p.y))));
        O2DCurve curve;
        if (ints.size() > 2 &&
            O2DGeometry::FitCurve(curve, ints.data(), static_cast<int>(ints.size()), true, kWrapFitTolerance))
            shape.Add(std::move(curve));
    }
}

void WarpObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    DrawObject::Serialize(ar);
    EnsureMesh().Serialize(ar);
    // Storing leaves the flag as it is; records before schema 1 lack it.
    if (ar.IsStoring() || schema >= 1)
        OCFF::SerializeAsBool(ar, m_usePathBBox);
    else
        m_usePathBBox = false;
    if (ar.IsLoading() && GetPrimaryObject())
        m_mesh->SetSrcBBox(GetSourceBox(), true);
}

bool WarpObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    if (m_mesh)
        PutChildProperties(bag, L"WarpMesh", *m_mesh);
    PropWriteBool(bag, L"UsePathBBox", m_usePathBBox, false);
    return true;
}

bool WarpObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    CWarpMesh& mesh = EnsureMesh();
    if (bag->GetChild(L"WarpMesh")) {
        CWarpMesh read(mesh);
        if (GetChildProperties(bag, L"WarpMesh", read))
            mesh = read;
    }
    PropReadBool(bag, L"UsePathBBox", m_usePathBBox, false);
    if (GetPrimaryObject())
        mesh.SetSrcBBox(GetSourceBox(), true);
    UpdateFixedPorts();
    return true;
}
