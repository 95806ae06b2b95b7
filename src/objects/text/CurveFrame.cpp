#include "objects/text/CurveFrame.h"

#include "objects/pictures/PictureNames.h"
#include "objects/shapes/ShapeDataPosition.h"
#include "objects/shapes/ShapeSupport.h"
#include "objects/text/FrameObjectPosition.h"
#include "objects/text/ShapedFrameDefaults.h"
#include "objects/text/TextNames.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CStory.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(CurveFrame, Frame, VERSIONABLE_SCHEMA | 10)

namespace {

// The frame's record, and in full capture the curve, put back without moving it.
class CurveFramePosition : public FrameObjectPosition {
public:
    CurveFramePosition(CurveFrame* frame, bool withAppearance)
        : FrameObjectPosition(frame, withAppearance), m_frame(frame)
    {
        if (withAppearance)
            m_curve = frame->GetCurve();
    }

    void Apply(bool refresh) override
    {
        FrameObjectPosition::Apply(refresh);
        if (!HasAppearance())
            return;
        m_frame->SetCurve(&m_curve, true);
        if (refresh)
            m_frame->Invalidate();
    }

private:
    CurveFrame* m_frame;
    O2DPolyCurve m_curve;
};

} // namespace

CurveFrame::CurveFrame(const CurveFrame& other, bool withStory)
    : Frame(other, withStory), m_curve(other.m_curve), m_outline(other.m_outline)
{
}

void CurveFrame::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const CurveFrame*>(&source))
        CopyCurveFrameFrom(*other);
    else
        Frame::CopyFrom(source);
}

void CurveFrame::CopyCurveFrameFrom(const CurveFrame& other)
{
    if (&other == this)
        return;
    CopyFrameFrom(other);
    m_outline = other.m_outline;
    m_curve = other.m_curve;
    ResetWrapShapes();
}

bool CurveFrame::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return Frame::IsSameAs(other, flags) && m_curve == static_cast<const CurveFrame&>(other).m_curve;
}

int CurveFrame::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitCurveFrame(this) : WALK_STOP;
}

void CurveFrame::SetCurve(const O2DPolyCurve* curve, bool keepPlacement)
{
    m_curve.DeleteAll();
    if (curve)
        m_curve = *curve;
    Invalidate();
    if (!keepPlacement && !m_curve.IsEmpty()) {
        const CRect box = m_curve.GetBBox();
        if (box.left != 0 || box.top != 0) {
            Transform(O2DLtTranslate(box.left, box.top));
            m_curve.Transform(O2DLtTranslate(-box.left, -box.top));
        }
        SetSize(CSize(box.Width(), box.Height()));
        LayoutColumns();
    }
    RebuildOutline();
    ResetWrapShapes();
}

void CurveFrame::RebuildOutline()
{
    m_outline.RemoveAll();
    O2DPolyPolygon polygons;
    m_curve.ExpandAdaptive(polygons, 1);
    if (!m_curve.IsEmpty())
        m_outline.Add(std::move(polygons), m_curve.IsClosed());
}

void CurveFrame::UpdateWrapShapes()
{
    AddInsideShape(m_outline);
}

void CurveFrame::InitialiseInRect(const CRect& rect)
{
    Frame::InitialiseInRect(rect);
    if (!m_curve.IsEmpty()) {
        const CSize size = GetObjectSize();
        m_curve.Transform(O2DLtGeneral(m_curve.GetBBox(), CRect(0, 0, size.cx, size.cy)));
    }
    RebuildOutline();
    ResetWrapShapes();
}

void CurveFrame::ApplyScale(const O2DLtScale& scale)
{
    m_curve.Transform(scale);
    Frame::ApplyScale(scale);
    RebuildOutline();
    ResetWrapShapes();
}

void CurveFrame::DrawFillAndLine(CRenderContext& rc)
{
    if (m_curve.IsEmpty()) {
        Frame::DrawFillAndLine(rc);
        return;
    }
    const CFill* brush = GetBrushFill();
    rc.PushBrush(CGDIBrush(brush ? *brush : CFill::GetNull(), GetBrushTransparency()));
    rc.PushPen(CGDIPen(GetEffectivePenFill(), GetPenTransparency(), GetEffectiveLineStyle()));
    const FillMode before = rc.SetPolyFillMode(GetPolyFillMode() == 2 ? FillMode::Winding : FillMode::Alternate);
    rc.PolyCurve(m_curve);
    rc.SetPolyFillMode(before);
    rc.PopPen();
    rc.PopBrush();
}

void CurveFrame::RecalcBounds()
{
    if (m_curve.IsEmpty()) {
        Frame::RecalcBounds();
        return;
    }
    Frame::RecalcBounds();
    CRect shape = m_curve.GetBBox();
    CRect outer = shape;
    if (const CLineStyle* line = GetLineStyle(); !ShapeSupport::IsNoLine(line))
        outer.UnionRect(outer, line->GetBBox(m_curve));
    GetScale().ApplyTo(outer);
    GetScale().ApplyTo(shape);
    outer.NormalizeRect();
    shape.NormalizeRect();
    if (GetClipArea().HasPoints()) {
        outer = GetClipArea().GetBBox();
        outer.InflateRect(GetClipFeather(), GetClipFeather());
        outer.NormalizeRect();
        shape = outer;
    }
    FitDecorationTo(outer);
    SetPathBBox(shape);
    SetBoxes(outer, outer, GetEffectBounds(outer));
}

std::unique_ptr<ObjectPosition> CurveFrame::CreatePosition(bool withAppearance)
{
    return std::make_unique<CurveFramePosition>(this, withAppearance);
}

std::wstring CurveFrame::GetKindDisplayName() const
{
    return ResText(4050, L"Curved Frame");
}

std::wstring CurveFrame::GetTypeName() const
{
    std::wstring name;
    if (const Story::CStory* story = GetStory(0))
        name = story->GetText().substr(0, 26);
    std::replace(name.begin(), name.end(), Story::CStory::kParagraphEnd, L' ');
    const int k = std::max(0, GetChainIndex()) + 1;
    return TextNames::Format(2180, L"Curved Frame - %d of %d - %.17s", {k, std::max(1, GetChainLength()), name});
}

void CurveFrame::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    ShapedFrameDefaults::Store(*this, settings);
}

void CurveFrame::ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect&)
{
    ShapedFrameDefaults::Apply(*this, settings);
}

void CurveFrame::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    (void)schema;
    Frame::Serialize(ar);
    m_curve.Serialize(ar);
    // The wrap shapes came with the frame's record.
    if (ar.IsLoading()) {
        RebuildOutline();
        FinishLoad();
    }
}

bool CurveFrame::GetProperties(IClassProperty* bag) const
{
    Frame::GetProperties(bag);
    if (!m_curve.IsEmpty() || bag->GetSaveDefaults())
        m_curve.GetProperties(bag->AddProperty(L"PolyCurve"));
    return true;
}

bool CurveFrame::SetProperties(IClassProperty* bag)
{
    Frame::SetProperties(bag);
    if (IClassProperty* node = bag->GetChild(L"PolyCurve")) {
        O2DPolyCurve curve;
        if (curve.SetProperties(node))
            m_curve = std::move(curve);
    }
    RebuildOutline();
    return true;
}
