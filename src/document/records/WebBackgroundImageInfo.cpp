#include "document/records/WebBackgroundImageInfo.h"

#include "document/core/KendrelDoc.h"

#include "attributes/WebExportInfo.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/pictures/DocResource.h"
#include "platform/graphics/pictures/FilterManager.h"

#include <cwchar>
#include <system_error>

VT_IMPLEMENT_SERIAL(WebBackgroundImageInfo, CObject, VERSIONABLE_SCHEMA | 10)

const wchar_t* const WebBackgroundImageInfo::kRepeatNames[] = {L"None", L"X", L"Y", L"XY", L""};
const wchar_t* const WebBackgroundImageInfo::kAttachmentNames[] = {L"Scroll", L"Fixed", L""};
const wchar_t* const WebBackgroundImageInfo::kPositionNames[] = {
    L"TopLeft", L"TopCentre", L"TopRight", L"CentreLeft", L"CentreCentre",
    L"CentreRight", L"BottomLeft", L"BottomCentre", L"BottomRight", L"Custom", L""};

namespace {
const OCUnit::UnitId kDocUnits(5);
const OCUnit::UnitId kPixels(WebBackgroundImageInfo::kPixelUnit);
} // namespace

WebBackgroundImageInfo::WebBackgroundImageInfo() : m_exportInfo(std::make_unique<WebExportInfo>()) {}

WebBackgroundImageInfo::WebBackgroundImageInfo(const WebBackgroundImageInfo& other)
    : IPropHandler(), CObject(), m_repeat(other.m_repeat), m_attachment(other.m_attachment),
      m_position(other.m_position),
      m_exportInfo(other.m_exportInfo ? std::make_unique<WebExportInfo>(*other.m_exportInfo) : nullptr),
      m_image(other.m_image), m_mapper(other.m_mapper ? other.m_mapper->Clone() : nullptr),
      m_offsetX(other.m_offsetX), m_offsetY(other.m_offsetY)
{
}

WebBackgroundImageInfo::~WebBackgroundImageInfo() = default;

void WebBackgroundImageInfo::CopyFrom(const WebBackgroundImageInfo& other)
{
    if (&other == this)
        return;
    m_repeat = other.m_repeat;
    m_attachment = other.m_attachment;
    m_position = other.m_position;
    m_offsetX = other.m_offsetX;
    m_offsetY = other.m_offsetY;
    m_exportInfo = other.m_exportInfo ? std::make_unique<WebExportInfo>(*other.m_exportInfo) : nullptr;
    m_mapper = other.m_mapper ? other.m_mapper->Clone() : nullptr;
    m_image = other.m_image ? other.m_image->Clone() : nullptr;
}

void WebBackgroundImageInfo::SetColourMapper(const OrvelGDI::CColourMapper* mapper)
{
    m_mapper = mapper ? mapper->Clone() : nullptr;
}

WebExportInfo* WebBackgroundImageInfo::GetExportInfo(bool create)
{
    if (!m_exportInfo && create)
        m_exportInfo = std::make_unique<WebExportInfo>();
    return m_exportInfo.get();
}

void WebBackgroundImageInfo::SetExportInfo(std::unique_ptr<WebExportInfo> info)
{
    m_exportInfo = std::move(info);
}

std::wstring WebBackgroundImageInfo::GetRepeatCss() const
{
    switch (m_repeat) {
    case kRepeatX: return L"repeat-x";
    case kRepeatY: return L"repeat-y";
    case kRepeatXY: return L"repeat";
    default: return L"no-repeat";
    }
}

std::wstring WebBackgroundImageInfo::GetAttachmentCss() const
{
    return m_attachment == kFixed ? L"fixed" : L"scroll";
}

std::wstring WebBackgroundImageInfo::GetPositionCss() const
{
    static const wchar_t* const css[] = {L"top left",    L"top center",    L"top right",
                                         L"center left", L"center center", L"center right",
                                         L"bottom left", L"bottom center", L"bottom right"};
    if (m_position >= kTopLeft && m_position <= kBottomRight)
        return css[m_position];
    if (m_position != kCustom)
        return L"top center";
    wchar_t text[64];
    std::swprintf(text, 64, L"%dpx %dpx", static_cast<int>(m_offsetX.GetValue(kPixels)),
                  static_cast<int>(m_offsetY.GetValue(kPixels)));
    return text;
}

CPoint WebBackgroundImageInfo::GetImagePosition(const CRect& rect, int32_t width, int32_t height) const
{
    CPoint at;
    switch (m_position) {
    case kTopLeft: case kCentreLeft: case kBottomLeft: at.x = rect.left; break;
    case kTopRight: case kCentreRight: case kBottomRight: at.x = rect.right - width; break;
    case kCustom: at.x = rect.left + static_cast<int32_t>(m_offsetX.GetValue(kDocUnits)); break;
    default: at.x = (rect.left + rect.right) / 2 - width / 2; break;
    }
    switch (m_position) {
    case kCentreLeft: case kCentreCentre: case kCentreRight: at.y = (rect.top + rect.bottom) / 2 - height / 2; break;
    case kBottomLeft: case kBottomCentre: case kBottomRight: at.y = rect.bottom - height; break;
    case kCustom: at.y = rect.top + static_cast<int32_t>(m_offsetY.GetValue(kDocUnits)); break;
    default: at.y = rect.top; break;
    }
    return at;
}

bool WebBackgroundImageInfo::ImportFile(const std::filesystem::path& path, bool embed, KendrelDoc* document)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return false;
    Kernel::CPtr<OrvelGDI::DocResource> image = OrvelGDI::FilterManager::GetInstance().ImportPictureFile(
        document ? document->GetResourceTable() : nullptr, path, embed);
    if (!image)
        return false;
    m_image = image;
    return true;
}

bool WebBackgroundImageInfo::IsEqual(const WebBackgroundImageInfo& o) const
{
    if (m_repeat != o.m_repeat || m_attachment != o.m_attachment || m_position != o.m_position)
        return false;
    if (m_offsetX.GetValue(kDocUnits) != o.m_offsetX.GetValue(kDocUnits) ||
        m_offsetY.GetValue(kDocUnits) != o.m_offsetY.GetValue(kDocUnits))
        return false;
    if (!!m_exportInfo != !!o.m_exportInfo || (m_exportInfo && !m_exportInfo->IsEqual(*o.m_exportInfo)))
        return false;
    if (m_image != o.m_image && (!m_image || !o.m_image || !(*m_image == *o.m_image)))
        return false;
    if (m_mapper.get() != o.m_mapper.get() && (!m_mapper || !o.m_mapper || !m_mapper->IsEqual(*o.m_mapper)))
        return false;
    return true;
}

bool WebBackgroundImageInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteEnum(bag, L"Repeat", m_repeat, kRepeatXY, kRepeatNames);
    PropWriteEnum(bag, L"Attachment", m_attachment, kScroll, kAttachmentNames);
    PropWriteEnum(bag, L"Position", m_position, kTopCentre, kPositionNames);
    WritePropertyObject(bag, L"Image", m_image.get());
    const double x = m_offsetX.GetValue(), y = m_offsetY.GetValue();
    if (x != 0 || bag->GetSaveDefaults())
        bag->AddAttribute(L"PositionX", CVariant(x));
    if (y != 0 || bag->GetSaveDefaults())
        bag->AddAttribute(L"PositionY", CVariant(y));
    WritePropertyObject(bag, L"ExportInfo", m_exportInfo.get());
    WritePropertyObject(bag, L"Mapper", m_mapper.get());
    return true;
}

namespace {
bool ReadPositionDouble(IClassProperty* bag, const wchar_t* key, double& value)
{
    CVariant v;
    if (!bag->GetAttribute(key, v))
        return false;
    value = v.ToDouble();
    return true;
}
} // namespace

bool WebBackgroundImageInfo::SetProperties(IClassProperty* bag)
{
    PropReadEnum(bag, L"Repeat", m_repeat, kRepeatXY, kRepeatNames);
    PropReadEnum(bag, L"Attachment", m_attachment, kScroll, kAttachmentNames);
    PropReadEnum(bag, L"Position", m_position, kTopCentre, kPositionNames);
    m_image.reset();
    if (bag->GetChild(L"Image")) {
        OrvelGDI::DocResource* image = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"Image", image, nullptr, error))
            m_image = image;
    }
    m_exportInfo.reset();
    if (bag->GetChild(L"ExportInfo")) {
        WebExportInfo* info = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"ExportInfo", info, nullptr, error))
            m_exportInfo.reset(info);
    }
    double x = 0, y = 0;
    ReadPositionDouble(bag, L"PositionX", x);
    ReadPositionDouble(bag, L"PositionY", y);
    m_offsetX = OCUnit(x, m_offsetX.GetUnit());
    m_offsetY = OCUnit(y, m_offsetY.GetUnit());
    if (bag->GetChild(L"Mapper")) {
        OrvelGDI::CColourMapper* mapper = nullptr;
        int error = 0;
        // A mapper that does not read leaves the held one.
        if (ReadPropertyObject(bag, L"Mapper", mapper, nullptr, error))
            m_mapper.reset(mapper);
    }
    return true;
}
