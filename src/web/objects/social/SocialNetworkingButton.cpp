#include "web/objects/social/SocialNetworkingButton.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/CornerMove.h"
#include "objects/PictureBox.h"
#include "objects/pictures/PictureResourceIO.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "visitors/VisitorObject.h"
#include "web/site/text/HtmlText.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(SocialNetworkingButton, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int32_t kUnitsPerPixel = 750;
const wchar_t* const kShareTypeNames[] = {L"Site", L"Page", L"Fixed", L""};
const wchar_t* const kImageSizeNames[] = {L"Small", L"Large", L""};

} // namespace

SocialNetworkingButton::SocialNetworkingButton()
{
    InvalidateBounds();
}

SocialNetworkingButton::SocialNetworkingButton(const SocialNetworkingButton& other)
    : DrawObject(other), m_useCustomImage(other.m_useCustomImage), m_customImagePath(other.m_customImagePath),
      m_customImage(other.m_customImage), m_shareType(other.m_shareType), m_imageSize(other.m_imageSize)
{
}

SocialNetworkingButton::~SocialNetworkingButton() = default;

int SocialNetworkingButton::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitSocialNetworkingButton(this) : WALK_STOP;
}

void SocialNetworkingButton::CopyFrom(const DrawObject& source)
{
    if (const auto* button = DynamicDowncast<SocialNetworkingButton>(static_cast<const CObject*>(&source)))
        CopyButtonSettings(*button);
    else
        DrawObject::CopyFrom(source);
}

void SocialNetworkingButton::CopyButtonSettings(const SocialNetworkingButton& other)
{
    if (&other == this)
        return;
    m_useCustomImage = other.m_useCustomImage;
    m_customImagePath = other.m_customImagePath;
    m_customImage = other.m_customImage;
    m_shareType = other.m_shareType;
    m_imageSize = other.m_imageSize;
    InvalidateBounds();
    DrawObject::CopyFrom(other);
}

bool SocialNetworkingButton::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const SocialNetworkingButton&>(other); // same class, checked above
    return m_useCustomImage == o.m_useCustomImage && m_customImagePath == o.m_customImagePath
           && m_shareType == o.m_shareType && m_imageSize == o.m_imageSize;
}

std::wstring SocialNetworkingButton::GetTypeName() const
{
    return OCResString::TextOr(2226, L"Social Networking Button");
}

std::wstring SocialNetworkingButton::GetNameBase() const
{
    return OCResString::TextOr(2226, L"Social Networking Button");
}

CSize SocialNetworkingButton::GetNaturalSize() const
{
    if (m_useCustomImage)
        if (auto* bitmap = dynamic_cast<BitmapResource*>(m_customImage.get())) {
            const Kernel::PixelSize pixels = bitmap->GetOriginalSize();
            if (pixels.cx > 0 && pixels.cy > 0)
                return {pixels.cx * kUnitsPerPixel, pixels.cy * kUnitsPerPixel};
        }
    return m_imageSize != kSmall ? CSize(24000, 24000) : CSize(12000, 12000);
}

CRect SocialNetworkingButton::GetNaturalBox() const
{
    const CSize size = GetNaturalSize();
    return CRect(0, 0, size.cx, size.cy);
}

void SocialNetworkingButton::SetUseCustomImage(bool on)
{
    m_useCustomImage = on;
    if (!on)
        SetTransform(O2DLtGeneral());
    InvalidateBounds();
}

void SocialNetworkingButton::SetImageSize(int size)
{
    m_imageSize = size;
    InvalidateBounds();
}

std::wstring SocialNetworkingButton::EscapeShareUrl(std::wstring_view text)
{
    static const std::pair<wchar_t, const wchar_t*> kEscapes[] = {
        {L'%', L"%25"}, {L'^', L"%5E"}, {L'{', L"%7B"}, {L'}', L"%7D"}, {L'[', L"%5B"}, {L']', L"%5D"},
        {L'"', L"%22"}, {L'\\', L"%5C"}, {L'/', L"%2F"}, {L' ', L"%20"}, {L'\'', L"%27"}, {L'=', L"%3D"},
        {L'&', L"%26"}, {L':', L"%3A"}, {L'>', L"%3E"}, {L'<', L"%3C"}, {L'+', L"%2B"},
    };
    // One pass gives what the replacements one after the other give, since
    // "%" comes first and no replacement brings in a character escaped later.
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        if (c == L'\r' || c == L'\n' || c == L'\t')
            continue;
        const wchar_t* escape = nullptr;
        for (const auto& [from, to] : kEscapes)
            if (c == from)
                escape = to;
        if (escape)
            out += escape;
        else
            out += c;
    }
    return out;
}

std::wstring SocialNetworkingButton::BuildShareMarkup(const std::wstring& siteAddress, const std::wstring& pagePath,
                                                      int width, int height, const std::wstring& imageAddress) const
{
    std::wstring address = siteAddress;
    if (m_shareType == kSharePage) {
        if (address.empty() || address.back() != L'/')
            address += L'/';
        address += pagePath;
    }
    if (!address.empty() && address.back() == L'/')
        address.pop_back();
    // The icon's address sits in an attribute: it is written as attribute text.
    return OCFormatString(GetLinkTemplate(), EscapeShareUrl(address), width, height, EscapeHtmlAttribute(imageAddress));
}

void SocialNetworkingButton::Transform(const O2DLtBase& t, bool flag)
{
    if (m_useCustomImage) {
        DrawObject::Transform(t, flag);
        return;
    }
    // The stock icon never changes size (nor mirrors).
    DrawObject::Transform(CornerMove(GetLocalTransform(), t, flag), flag);
}

void SocialNetworkingButton::ApplyScale(const O2DLtScale& scale)
{
    AddScale(scale);
    UpdateWrapOutline();
}

void SocialNetworkingButton::Serialize(CArchive& ar)
{
    // A record of its own, so that a copy through the clipboard keeps the
    // button's settings as the named properties do.
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    SerializeResourceRef(ar, m_customImage);
    if (ar.IsStoring()) {
        ar << m_useCustomImage << m_customImagePath << int32_t(m_shareType) << int32_t(m_imageSize);
        return;
    }
    bool custom = false;
    std::wstring path;
    int32_t type = 0, size = 0;
    ar >> custom >> path >> type >> size;
    m_useCustomImage = custom;
    m_customImagePath = std::move(path);
    m_shareType = type;
    m_imageSize = size;
    InvalidateBounds();
}

void SocialNetworkingButton::InitialiseInRect(const CRect& rect)
{
    SetTransform(O2DLtGeneral());
    SetScale(O2DLtScale());
    const CRect natural = GetNaturalBox();
    if (!rect.IsRectEmpty())
        DrawObject::Transform(m_useCustomImage ? O2DLtGeneral(natural, rect)
                                               : O2DLtGeneral(1, 0, rect.left, 0, 1, rect.top));
    InvalidateBounds();
}

void SocialNetworkingButton::RecalcBounds()
{
    DrawObject::RecalcBounds();
    CRect box = GetNaturalBox();
    GetScale().ApplyTo(box);
    box.NormalizeRect();
    SetPathBBox(box);
    SetBoxes(box, box, box);
}

int SocialNetworkingButton::Render(CRenderContext& rc)
{
    const CRect box = GetBBox(true);
    if (!m_useCustomImage) {
        if (const Kernel::CPtr<CLtBitmap> icon = GetStockBitmap())
            rc.DrawBitmap(*icon, box.left, box.top, box.right, box.bottom);
        else if (rc.GetDrawMode() == 0)
            PictureBox::Draw(rc, box); // no stock icon installed
    } else if (auto* bitmap = dynamic_cast<BitmapResource*>(m_customImage.get())) {
        if (const Kernel::CPtr<CLtBitmap> picture = bitmap->GetBitmap(false))
            rc.DrawBitmap(*picture, box.left, box.top, box.right, box.bottom);
    }
    const int aborted = DrawObject::Render(rc);
    DrawTabOrderBadge(rc);
    return aborted;
}

bool SocialNetworkingButton::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    PropWriteBoolAlways(bag, L"UseCustomImage", m_useCustomImage);
    PropWriteString(bag, L"CustomImagePath", m_customImagePath);
    WriteResourceProperty(bag, L"CustomImage", m_customImage.get());
    PropWriteEnum(bag, L"ShareType", m_shareType, kShareSite, kShareTypeNames);
    PropWriteEnum(bag, L"ImageSize", m_imageSize, kSmall, kImageSizeNames);
    return true;
}

bool SocialNetworkingButton::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    PropReadBool(bag, L"UseCustomImage", m_useCustomImage, false);
    PropReadStringOrEmpty(bag, L"CustomImagePath", m_customImagePath);
    ReadResourceProperty(bag, L"CustomImage", m_customImage);
    PropReadEnum(bag, L"ShareType", m_shareType, kShareSite, kShareTypeNames);
    PropReadEnum(bag, L"ImageSize", m_imageSize, kSmall, kImageSizeNames);
    InvalidateBounds();
    UpdateWrapOutline();
    UpdateFixedPorts();
    return true;
}
