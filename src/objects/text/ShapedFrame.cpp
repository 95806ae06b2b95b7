#include "objects/text/ShapedFrame.h"

#include "objects/Port.h"
#include "objects/pictures/PictureNames.h"
#include "objects/shapes/ShapeSupport.h"
#include "objects/text/ShapedFrameDefaults.h"
#include "objects/text/TextNames.h"
#include "platform/classlib/CException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/O2DQuickShape.h"
#include "platform/geometry/O2DQuickShapesLibrary.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CStory.h"
#include "text/ReadNodeObject.h"
#include "visitors/VisitorObject.h"

#include <algorithm>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(ShapedFrame, Frame, VERSIONABLE_SCHEMA | 10)

ShapedFrame::ShapedFrame() = default;

ShapedFrame::ShapedFrame(const ShapedFrame& other, bool withStory)
    : Frame(other, withStory), m_type(other.m_type), m_shape(other.m_shape ? other.m_shape->Clone() : nullptr),
      m_outline(other.m_outline)
{
}

ShapedFrame::~ShapedFrame() = default;

void ShapedFrame::CopyFrom(const DrawObject& source)
{
    if (const auto* other = dynamic_cast<const ShapedFrame*>(&source))
        CopyShapedFrameFrom(*other);
    else
        Frame::CopyFrom(source);
}

void ShapedFrame::CopyShapedFrameFrom(const ShapedFrame& other)
{
    if (&other == this)
        return;
    CopyFrameFrom(other);
    m_outline = other.m_outline;
    m_shape = other.m_shape ? other.m_shape->Clone() : nullptr;
    m_type = other.m_type;
    ResetWrapShapes();
}

bool ShapedFrame::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!Frame::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const ShapedFrame&>(other);
    if (m_type != o.m_type || (m_shape == nullptr) != (o.m_shape == nullptr))
        return false;
    return !m_shape || *m_shape == *o.m_shape;
}

int ShapedFrame::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitShapedFrame(this) : WALK_STOP;
}

CRect ShapedFrame::ShapeRect() const
{
    const CSize size = GetObjectSize();
    return CRect(0, 0, size.cx, size.cy);
}

void ShapedFrame::RegenerateOutline()
{
    m_outline.RemoveAll();
    if (m_shape)
        m_shape->GetOutline(m_outline, ShapeRect());
}

void ShapedFrame::SetShape(int type, std::unique_ptr<O2DQuickShape> shape)
{
    m_shape.reset();
    m_type = -1;
    if (!shape) {
        shape = O2DQuickShapesLibrary::Instance().CreateQuickShape(type);
        if (shape && type == 0 && shape->GetParamCount() > 0) {
            O2DQuickShapeParam corner = shape->GetParam(0);
            corner.value = 50;
            shape->SetParam(0, corner);
        }
    }
    if (shape) {
        m_type = type;
        m_shape = std::move(shape);
    }
    RegenerateOutline();
    ResetWrapShapes();
    UpdateWrapOutline();
    UpdateFixedPorts();
}

void ShapedFrame::SetShapeParam(int index, const O2DQuickShapeParam& param)
{
    if (!m_shape || index < 0 || index >= m_shape->GetParamCount())
        return;
    m_shape->SetParam(index, param);
    RegenerateOutline();
    ResetWrapShapes();
    UpdateWrapOutline();
}

int ShapedFrame::GetParamCount() const
{
    return m_shape ? m_shape->GetParamCount() : 0;
}

O2DQuickShapeParam ShapedFrame::GetParam(int index) const
{
    return m_shape && index >= 0 && index < m_shape->GetParamCount() ? m_shape->GetParam(index)
                                                                     : O2DQuickShapeParam{};
}

void ShapedFrame::GetShapeOutlineCurve(O2DPolyCurve& curve) const
{
    if (!m_outline.IsEmpty())
        curve.AddCurves(m_outline.GetAt(0), m_outline.IsClosed(0));
}

bool ShapedFrame::IsPlainRectangle() const
{
    return m_type == 0 && m_shape && m_shape->GetParamCount() > 0 && m_shape->GetParam(0).value == 0;
}

void ShapedFrame::InitialiseInRect(const CRect& rect)
{
    // The line's outer part stays inside the rectangle drawn.
    CRect r = rect.Normalized();
    const int32_t line = ShapeSupport::LineWidth(*this) / 2;
    r.DeflateRect(line, line);
    Frame::InitialiseInRect(r);
    RegenerateOutline();
    ResetWrapShapes();
}

void ShapedFrame::ApplyScale(const O2DLtScale& scale)
{
    Frame::ApplyScale(scale);
    if (m_shape) {
        RegenerateOutline();
        ResetWrapShapes();
    }
}

void ShapedFrame::UpdateWrapShapes()
{
    if (m_shape)
        AddInsideShape(m_outline);
}

void ShapedFrame::DrawFillAndLine(CRenderContext& rc)
{
    const CFill* brush = GetBrushFill();
    rc.PushBrush(CGDIBrush(brush ? *brush : CFill::GetNull(), GetBrushTransparency()));
    rc.PushPen(CGDIPen(GetEffectivePenFill(), GetPenTransparency(), GetEffectiveLineStyle()));
    if (m_shape) {
        O2DPolyCurve curve;
        m_shape->GetOutline(curve, ShapeRect());
        const FillMode before = rc.SetPolyFillMode(GetPolyFillMode() == 2 ? FillMode::Winding : FillMode::Alternate);
        rc.PolyCurve(curve);
        rc.SetPolyFillMode(before);
    } else {
        const CRect box = ShapeRect().Normalized();
        rc.Rectangle(box.left, box.top, box.right, box.bottom);
    }
    rc.PopPen();
    rc.PopBrush();
}

void ShapedFrame::ListFixedPorts(std::vector<std::unique_ptr<Port>>& ports)
{
    if (!m_shape)
        return;
    std::vector<CPoint> points;
    m_shape->GetConnectionPoints(ShapeRect(), points);
    for (const CPoint& p : points)
        ports.push_back(std::make_unique<Port>(this, p));
}

std::wstring ShapedFrame::GetTypeName() const
{
    std::wstring name;
    if (const Story::CStory* story = GetStory(0))
        name = story->GetText().substr(0, 26);
    std::replace(name.begin(), name.end(), Story::CStory::kParagraphEnd, L' ');
    const int total = GetChainLength();
    if (total < 2)
        return TextNames::Format(2221, L"Shaped Frame - %.26s", {name});
    return TextNames::Format(2220, L"Shaped Frame - %d of %d - %.17s", {GetChainIndex() + 1, total, name});
}

void ShapedFrame::StoreDefaultAttributes(OCAttributesMgr& settings) const
{
    ShapedFrameDefaults::Store(*this, settings);
}

void ShapedFrame::ApplyDefaultAttributes(const OCAttributesMgr& settings, const CRect&)
{
    ShapedFrameDefaults::Apply(*this, settings);
}

void ShapedFrame::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    Frame::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_shape.get());
        ar << int32_t(m_type);
        return;
    }
    std::unique_ptr<O2DQuickShape> shape(
        static_cast<O2DQuickShape*>(ar.ReadNewObject(RUNTIME_CLASS(O2DQuickShape))));
    int32_t type = -1;
    ar >> type;
    m_shape = std::move(shape);
    m_type = m_shape ? type : -1;
    RegenerateOutline();
    FinishLoad();
}

bool ShapedFrame::GetProperties(IClassProperty* bag) const
{
    Frame::GetProperties(bag);
    if (m_shape)
        bag->AddProperty(L"QShapeWrap")->WriteObject(m_shape->GetRuntimeClassName(), m_shape.get());
    bag->AddAttribute(L"Type", CVariant(int32_t(m_type)));
    return true;
}

bool ShapedFrame::SetProperties(IClassProperty* bag)
{
    Frame::SetProperties(bag);
    if (IClassProperty* node = bag->GetChild(L"QShapeWrap"))
        m_shape.reset(ReadNodeObject<O2DQuickShape>(node));
    else if (bag->GetLoadDefaults())
        m_shape.reset();
    CVariant type;
    m_type = m_shape && bag->GetAttribute(L"Type", type) ? type.ToInt() : -1;
    RegenerateOutline();
    return true;
}
