#include "web/objects/forms/WebFormBaseObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"

#include <mutex>
#include "visitors/VisitorObject.h"
#include "web/site/actions/WebActionJs.h"

VT_IMPLEMENT_DYNAMIC(WebFormBaseObject, DrawObject)

WebFormBaseObject::WebFormBaseObject(const WebFormBaseObject& other)
    : DrawObject(other), m_name(other.m_name), m_disabled(other.m_disabled), m_noTranslation(other.m_noTranslation),
      m_accessKey(other.m_accessKey), m_validation(other.m_validation)
{
}

void WebFormBaseObject::CopyFrom(const DrawObject& source)
{
    const auto* other = dynamic_cast<const WebFormBaseObject*>(&source);
    if (!other) {
        DrawObject::CopyFrom(source);
        return;
    }
    if (other == this)
        return;
    CopyControlFrom(*other);
    if (other->GetRuntimeClass() == GetRuntimeClass())
        CopyOwnFieldsFrom(*other);
    InvalidateBounds();
}

void WebFormBaseObject::CopyControlFrom(const WebFormBaseObject& other)
{
    if (&other == this)
        return;
    DrawObject::CopyFrom(other);
    m_name = other.m_name;
    m_disabled = other.m_disabled;
    m_noTranslation = other.m_noTranslation;
    m_accessKey = other.m_accessKey;
    m_validation = other.m_validation;
}

bool WebFormBaseObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const WebFormBaseObject&>(other); // same class, checked above
    return m_name == o.m_name && m_disabled == o.m_disabled && m_noTranslation == o.m_noTranslation &&
           m_accessKey == o.m_accessKey && m_validation == o.m_validation;
}

int WebFormBaseObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitWebFormBaseObject(this) : WALK_STOP;
}

bool WebFormBaseObject::HasValidation() const
{
    return m_validation.HasChecks() || !GetFragment(kValidationCodeSlot).empty();
}

std::wstring WebFormBaseObject::BuildValidationScript(bool& usesHelpers) const
{
    // Names and messages come from the document: escaped as script strings
    // (a quote, a backslash, a line break or "</script>" cannot end them).
    const std::wstring element = L"form.elements['" +
                                 WebActionJs::EscapeString(m_name + (AllowsSeveralChoices() ? L"[]" : L"")) + L"']";
    const auto message = [](const std::wstring& text) { return WebActionJs::EscapeString(text); };
    std::wstring script;
    const WebFormValidationInfo& v = m_validation;
    if (v.nonEmpty) {
        const std::wstring text = message(v.nonEmptyMsg.empty() ? GetDefaultNonEmptyMessage() : v.nonEmptyMsg);
        if (IsCheckBox()) {
            script += L"if( " + element + L".checked==\"\" ) { alert(\"" + text + L"\"); " + element +
                      L".focus(); return false; }\r\n";
        } else {
            usesHelpers = true;
            script += L"if( ltrim(rtrim(" + element + L".value,' '),' ')==\"\" ) { alert(\"" + text + L"\"); " +
                      element + L".focus(); return false; }\r\n";
        }
    }
    if (v.numeric && v.numericRange) {
        const std::wstring text =
            message(v.numericMsg.empty() ? OCFormatString(OCResString::TextOr(7085, L"Please enter a number between %d and %d"),
                                                          v.rangeFrom, v.rangeTo)
                                         : v.numericMsg);
        script += L"{   var v = parseInt( " + element + L".value );\r\n";
        script += L"    if( isNaN( v ) || ( v < " + std::to_wstring(v.rangeFrom) + L" ) || ( v > " +
                  std::to_wstring(v.rangeTo) + L" ) ) { alert(\"" + text + L"\"); " + element +
                  L".focus(); return false; }\r\n";
        script += L"}\r\n";
    } else if (v.numeric) {
        const std::wstring text =
            message(v.numericMsg.empty() ? OCResString::TextOr(7084, L"Please enter a number") : v.numericMsg);
        script += L"if( isNaN( parseInt( " + element + L".value ) ) ) { alert(\"" + text + L"\"); " + element +
                  L".focus(); return false; }\r\n";
    }
    if (v.email) {
        usesHelpers = true;
        const std::wstring text =
            message(v.emailMsg.empty() ? OCResString::TextOr(7079, L"The email address is invalid") : v.emailMsg);
        script += L"if(!ValidateEmail(" + element + L".value)) { alert(\"" + text + L"\"); " + element +
                  L".focus(); return false; }\r\n";
    }
    const std::wstring& code = GetFragment(kValidationCodeSlot);
    if (!code.empty())
        script += code + L"\r\n";
    return script;
}

void WebFormBaseObject::SetRect(const CRect& rect)
{
    SetTransform(O2DLtGeneral());
    SetScale(O2DLtScale());
    const CRect r = rect.Normalized();
    const CRect base = GetBaseRect();
    if (r.IsRectEmpty() || base.IsRectEmpty())
        return;
    Transform(O2DLtGeneral(base, r));
    InvalidateBounds();
}

void WebFormBaseObject::PlaceAtCorner(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetSize(CSize(r.Width(), r.Height()));
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    InvalidateBounds();
}

void WebFormBaseObject::ApplyScale(const O2DLtScale& scale)
{
    // Only the scale: the base box is the control's whole shape.
    AddScale(scale);
    Invalidate();
}

void WebFormBaseObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    CRect box = GetBaseRect();
    GetScale().ApplyTo(box);
    box.NormalizeRect();
    SetPathBBox(box);
    SetBoxes(box, box, box);
}

std::wstring WebFormBaseObject::GetTypeName() const
{
    return L"Form Element";
}

void WebFormBaseObject::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kBaseSchema);
    DrawObject::Serialize(ar);
    OCFF::Serialize(ar, m_name);
    OCFF::SerializeAsBool(ar, m_disabled);
    uint16_t key = static_cast<uint16_t>(m_accessKey);
    OCFF::Serialize(ar, key);
    m_accessKey = static_cast<wchar_t>(key);
    if (schema > 1)
        OCFF::SerializeAsBool(ar, m_noTranslation);
    else
        m_noTranslation = false;
    m_validation.Serialize(ar);
    if (!ar.IsStoring())
        InvalidateBounds();
}

bool WebFormBaseObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PropWriteString(bag, L"Name", m_name);
    PropWriteBool(bag, L"Disabled", m_disabled, false);
    PropWriteInt(bag, L"AccessKey", static_cast<int32_t>(m_accessKey), 0);
    PropWriteBool(bag, L"NoTranslation", m_noTranslation, false);
    PutChildProperties(bag, L"ValidationInfo", m_validation);
    return true;
}

bool WebFormBaseObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    PropReadStringOrEmpty(bag, L"Name", m_name);
    PropReadBool(bag, L"Disabled", m_disabled, false);
    int32_t key = static_cast<int32_t>(m_accessKey);
    PropReadInt(bag, L"AccessKey", key, 0);
    // A key outside one 16-bit character is no access key.
    m_accessKey = key > 0 && key <= 0xFFFF ? static_cast<wchar_t>(key) : 0;
    PropReadBool(bag, L"NoTranslation", m_noTranslation, false);
    WebFormValidationInfo validation;
    if (bag->GetChild(L"ValidationInfo") && GetChildProperties(bag, L"ValidationInfo", validation))
        m_validation = validation;
    InvalidateBounds();
    UpdateFixedPorts();
    return true;
}

namespace {

OrvelGDI::CRGBColour Rgb(uint32_t rgb)
{
    return OrvelGDI::CRGBColour(OrvelGDI::MakeRGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

} // namespace

void WebFormBaseObject::DrawControlBox(OrvelGDI::CRenderContext& rc, const CRect& box, uint32_t fillRgb,
                                       uint32_t lineRgb)
{
    rc.PushPen(OrvelGDI::CGDIPen(Rgb(lineRgb), kUnitsPerPixel));
    rc.PushBrush(OrvelGDI::CGDIBrush(Rgb(fillRgb)));
    rc.Rectangle(box.left, box.top, box.right, box.bottom);
    rc.PopBrush();
    rc.PopPen();
}

void WebFormBaseObject::DrawControlText(OrvelGDI::CRenderContext& rc, const CRect& box, const std::wstring& text) const
{
    const int32_t inset = 3 * kUnitsPerPixel;
    if (text.empty() || box.Width() <= 2 * inset || box.Height() <= 0)
        return;
    const O2DDblRect inner(box.left + inset, box.top, box.right - inset, box.bottom);
    const OrvelGDI::CGDIFont font(GetControlFontFace(), kControlFontHeight);
    rc.PushClipRect(inner.left, inner.top, inner.right, inner.bottom);
    rc.PushBrush(OrvelGDI::CGDIBrush(Rgb(m_disabled ? kDisabledText : kBlack)));
    rc.DrawStringCentred(font, inner, text);
    rc.PopBrush();
    rc.PopClipArea();
}

double WebFormBaseObject::MeasureControlText(const std::wstring& text)
{
    if (text.empty())
        return 0;
    // One small context, measuring at 750 units per pixel, shared by all controls.
    static std::mutex lock;
    static std::unique_ptr<OrvelGDI::CAlphaBitmapRC> measure;
    std::lock_guard guard(lock);
    if (!measure) {
        measure = std::make_unique<OrvelGDI::CAlphaBitmapRC>(1, 1);
        measure->SetViewTransform(O2DLtBase(1.0 / kUnitsPerPixel, 0, 0, 0, 1.0 / kUnitsPerPixel, 0));
    }
    return measure->MeasureString(OrvelGDI::CGDIFont(GetControlFontFace(), kControlFontHeight), text).width;
}
