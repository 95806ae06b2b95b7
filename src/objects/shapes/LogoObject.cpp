#include "objects/shapes/LogoObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/ObjectPosition.h"
#include "objects/pictures/PictureNames.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/geometry/OCFFRect.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <cmath>

using namespace OrvelGDI;

// Not versionable: the logo's archive record is the group's.
VT_IMPLEMENT_SERIAL(LogoObject, GroupObject, 1)

namespace {

Layout DefaultLogoLayout()
{
    Layout layout;
    layout.SetCentreGuides(true);
    return layout;
}

std::unique_ptr<CColour> CloneOrNull(const CColour* colour)
{
    return colour ? colour->Clone() : nullptr;
}

// The logo's studio state, put back whatever the capture asked for.
class LogoObjectPosition : public ObjectPosition {
public:
    LogoObjectPosition(LogoObject* logo, bool withAppearance)
        : ObjectPosition(logo, withAppearance), m_logo(logo), m_state(logo->CaptureState())
    {
    }
    void Apply(bool refresh) override
    {
        ObjectPosition::Apply(refresh);
        m_logo->RestoreState(m_state);
    }

private:
    LogoObject* m_logo;
    LogoObject::StudioState m_state;
};

} // namespace

LogoObject::LogoObject() : m_naturalSize(DrawObject::GetNaturalSize()), m_layout(DefaultLogoLayout()) {}

LogoObject::LogoObject(const LogoObject& other)
    : GroupObject(other), m_naturalSize(other.m_naturalSize), m_canvas(other.m_canvas), m_layout(other.m_layout),
      m_guides(other.m_guides), m_canvasColour(CloneOrNull(other.m_canvasColour.get()))
{
}

LogoObject::~LogoObject() = default;

bool LogoObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!GroupObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const LogoObject&>(other);
    const bool sameColour = m_canvasColour == o.m_canvasColour ||
                            (m_canvasColour && o.m_canvasColour && m_canvasColour->IsEqual(*o.m_canvasColour, 2));
    return m_guides.Equals(o.m_guides) && m_layout.IsEqual(o.m_layout) && sameColour && m_canvas == o.m_canvas &&
           (!(flags & 2) || m_identifier == o.m_identifier);
}

int LogoObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitLogoObject(this) : WALK_STOP;
}

void LogoObject::SetCanvasRect(const CRect& rect)
{
    m_canvas = rect;
    InvalidateBounds();
}

void LogoObject::SetCanvasColour(const CColour* colour)
{
    m_canvasColour = CloneOrNull(colour);
}

void LogoObject::ApplyDefaultLayout(const OCAttributesMgr* settings)
{
    if (!settings)
        return;
    const CObject* value = nullptr;
    if (settings->GetConst(L"DefaultLogoLayout", value))
        if (const auto* layout = dynamic_cast<const Layout*>(value))
            m_layout = *layout;
}

bool LogoObject::HasGuideData() const
{
    return !m_layout.IsEqual(DefaultLogoLayout()) || m_guides.GetSize() > 0 || m_canvasColour != nullptr;
}

void LogoObject::AddObjectToContainer(DrawObject* object)
{
    AppendChild(object);
    object->Invalidate();
}

void LogoObject::InitialiseInRect(const CRect& rect, const OCAttributesMgr* defaults)
{
    if (defaults)
        ApplyDefaultLayout(defaults);
    const CRect box = GetPathBBox(true);
    SetTransform(O2DLtGeneral());
    SetScale(O2DLtScale());
    if (!box.IsRectEmpty() && !rect.IsRectEmpty())
        Transform(O2DLtGeneral(box, rect.Normalized()));
}

std::wstring LogoObject::GetTypeName() const
{
    return FormatWithMemberCount(2204, L"Logo - %d objects");
}

std::wstring LogoObject::GetNameBase() const
{
    return ResText(2205, L"Logo");
}

std::unique_ptr<ObjectPosition> LogoObject::CreatePosition(bool withAppearance)
{
    return std::make_unique<LogoObjectPosition>(this, withAppearance);
}

LogoObject::StudioState LogoObject::CaptureState() const
{
    return {m_naturalSize, m_canvas, m_layout, m_guides, CloneOrNull(m_canvasColour.get())};
}

void LogoObject::RestoreState(const StudioState& state)
{
    m_naturalSize = state.naturalSize;
    m_canvas = state.canvas;
    m_layout = state.layout;
    m_guides = state.guides;
    m_canvasColour = CloneOrNull(state.canvasColour.get());
    InvalidateBounds();
}

void LogoObject::ApplyScale(const O2DLtScale& scale)
{
    if (!GetFirstChild())
        AddScale(scale);
    DrawObject::ApplyScale(scale);
}

void LogoObject::RecalcBounds()
{
    GroupObject::RecalcBounds();
    if (GetFirstChild()) {
        m_canvas = GetBBox();
        return;
    }
    CRect box = m_canvas;
    GetScale().ApplyTo(box);
    box.NormalizeRect();
    SetPathBBox(box);
    SetBoxes(box, box, box);
}

int LogoObject::Render(CRenderContext& rc)
{
    if (!GetFirstChild()) {
        // The empty logo's placeholder: its box with both diagonals, one device pixel wide.
        const double pixel = std::max(1.0, std::trunc(rc.OneLogicalPixel()));
        CRect box = GetBBox(true);
        const int32_t half = static_cast<int32_t>(pixel) / 2;
        box.DeflateRect(half, half);
        rc.PushPen(CGDIPen(CRGBColour(MakeRGB(0, 0, 0)), pixel));
        rc.PushBrush(CGDIBrush(CFillNone()));
        rc.Rectangle(box.left, box.top, box.right, box.bottom);
        O2DPolyCurve diagonals;
        diagonals.AddNew().StartCurve(box.TopLeft());
        diagonals[0].AddLine(box.BottomRight());
        diagonals.AddNew().StartCurve(CPoint(box.left, box.bottom));
        diagonals[1].AddLine(CPoint(box.right, box.top));
        rc.PolyCurve(diagonals);
        rc.PopBrush();
        rc.PopPen();
    }
    return GroupObject::Render(rc);
}

bool LogoObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool /*useAlpha*/)
{
    CRect box = GetBBox(true);
    box.InflateRect(tolerance, tolerance);
    return box.PtInRect(CPoint(x, y));
}

bool LogoObject::HitTestRect(const CRect& rect, int* relation)
{
    if (!GetFirstChild())
        return DrawObject::HitTestRect(rect, relation);
    return GroupObject::HitTestRect(rect, relation);
}

void LogoObject::Serialize(CArchive& ar)
{
    GroupObject::Serialize(ar);
    OCFF::SerializeSchemaUpTo(ar, kStudioSchema);
    OCFF::Serialize(ar, m_naturalSize.cx);
    OCFF::Serialize(ar, m_naturalSize.cy);
    OCFF::Serialize(ar, m_canvas);
    m_layout.Serialize(ar);
    OCFF::Serialize(ar, m_identifier);
    if (ar.IsStoring()) {
        ar.WriteObject(m_canvasColour.get());
        return;
    }
    m_canvasColour.reset(static_cast<CColour*>(ar.ReadNewObject(RUNTIME_CLASS(CColour))));
    InvalidateBounds();
}

bool LogoObject::GetProperties(IClassProperty* bag) const
{
    GroupObject::GetProperties(bag);
    PutChildProperties(bag, L"Guides", m_guides);
    PutChildProperties(bag, L"Layout", m_layout);
    WritePropertyObject(bag, L"CanvasColour", m_canvasColour.get());
    WriteRectProperty(bag, L"Rectangle", m_canvas, CRect());
    PropWriteString(bag, L"GUID", m_identifier);
    return true;
}

bool LogoObject::SetProperties(IClassProperty* bag)
{
    if (!GroupObject::SetProperties(bag))
        return false;
    if (bag->GetChild(L"Guides"))
        GetChildProperties(bag, L"Guides", m_guides);
    // Keys the layout left out hold a plain layout's values, not a new logo's.
    if (Layout read; bag->GetChild(L"Layout") && GetChildProperties(bag, L"Layout", read))
        m_layout = read;
    m_canvasColour.reset();
    if (bag->GetChild(L"CanvasColour")) {
        CColour* colour = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"CanvasColour", colour, nullptr, error))
            m_canvasColour.reset(colour);
    }
    ReadRectProperty(bag, L"Rectangle", m_canvas, CRect());
    PropReadStringOrEmpty(bag, L"GUID", m_identifier);
    InvalidateBounds();
    const CRect path = GetPathBBox(true);
    m_naturalSize = CSize(path.Width(), path.Height());
    return true;
}
