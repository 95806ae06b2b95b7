#include "web/objects/forms/WebFormButtonObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"
#include "document/core/MergeTokens.h"

#include <cmath>

VT_IMPLEMENT_SERIAL(WebFormButtonObject, WebFormBaseObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t* const kButtonTypeNames[] = {L"Normal", L"Submit", L"Reset", L""};

} // namespace

WebFormButtonObject::WebFormButtonObject() : m_label(OCResString::TextOr(7067, L"Button"))
{
    SetSize(CSize(1000, 1000));
}

WebFormButtonObject::WebFormButtonObject(const WebFormButtonObject& other)
    : WebFormBaseObject(other), m_label(other.m_label), m_buttonType(other.m_buttonType)
{
}

void WebFormButtonObject::CopyOwnFieldsFrom(const WebFormBaseObject& other)
{
    const auto& button = static_cast<const WebFormButtonObject&>(other); // same class, checked by the caller
    m_label = button.m_label;
    m_buttonType = button.m_buttonType;
}

bool WebFormButtonObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!WebFormBaseObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const WebFormButtonObject&>(other);
    return m_label == o.m_label && m_buttonType == o.m_buttonType;
}

int WebFormButtonObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitWebFormButtonObject(this) : WALK_STOP;
}

void WebFormButtonObject::SetLabel(std::wstring label)
{
    m_label = std::move(label);
    InvalidateBounds();
}

void WebFormButtonObject::SetRect(const CRect& rect)
{
    PlaceAtCorner(rect);
}

CRect WebFormButtonObject::GetBaseRect() const
{
    const int32_t width = static_cast<int32_t>(std::lround(MeasureControlText(m_label))) + 40 * kUnitsPerPixel;
    return CRect(0, 0, width, kHeight);
}

void WebFormButtonObject::ApplyScale(const O2DLtScale& scale)
{
    // Never smaller than the button's own height on either axis.
    const CRect box = GetBBox(true);
    double sx = scale.GetScaleX(), sy = scale.GetScaleY();
    if (box.Height() > 0 && box.Height() * sy < kHeight)
        sy = double(kHeight) / box.Height();
    if (box.Width() > 0 && box.Width() * sx < kHeight)
        sx = double(kHeight) / box.Width();
    WebFormBaseObject::ApplyScale(O2DLtScale(sx, sy));
}

int WebFormButtonObject::Render(OrvelGDI::CRenderContext& rc)
{
    const CRect box = GetBBox(true);
    if (box.Width() <= 0 || box.Height() <= 0)
        return 0;
    DrawControlBox(rc, box, IsDisabled() ? kDisabledFill : 0xE1E1E1, IsDisabled() ? kDisabledText : 0x707070);
    DrawControlText(rc, box, m_label);
    return DrawObject::Render(rc);
}

std::wstring WebFormButtonObject::GetTypeName() const
{
    return OCResString::TextOr(2249, L"Form Button");
}

std::wstring WebFormButtonObject::GetNameBase() const
{
    return OCResString::TextOr(2240, L"Form Button");
}

void WebFormButtonObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    WebFormBaseObject::Serialize(ar);
    if (ar.IsStoring()) {
        std::wstring stored = m_label;
        EncodeMergeTokens(stored);
        ar << stored << static_cast<uint16_t>(m_buttonType);
        return;
    }
    std::wstring label;
    uint16_t type = 0;
    ar >> label >> type;
    // Older records held the shown form.
    if (schema < 2)
        EncodeMergeTokens(label);
    DecodeMergeTokens(label);
    m_label = std::move(label);
    SetButtonType(type);
    InvalidateBounds();
}

bool WebFormButtonObject::GetProperties(IClassProperty* bag) const
{
    WebFormBaseObject::GetProperties(bag);
    PropWriteEnum(bag, L"ButtonType", m_buttonType, kNormal, kButtonTypeNames);
    WriteHtmlStringProperty(bag, L"ButtonLabel", m_label);
    return true;
}

bool WebFormButtonObject::SetProperties(IClassProperty* bag)
{
    WebFormBaseObject::SetProperties(bag);
    PropReadEnum(bag, L"ButtonType", m_buttonType, kNormal, kButtonTypeNames);
    // Its stored default is empty, whatever a new button shows.
    if (!ReadHtmlStringProperty(bag, L"ButtonLabel", m_label))
        m_label.clear();
    InvalidateBounds();
    return true;
}
