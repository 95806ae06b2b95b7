// The bitmap's property-bag form.

#include <new>
#include <span>
#include <string>

#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCBinaryProperty.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PngCodec.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CLtBitmap, CObject, VERSIONABLE_SCHEMA | 1)

void CLtBitmap::RegisterClass() { CRuntimeClass::Register(RUNTIME_CLASS(CLtBitmap)); }

namespace {

constexpr const wchar_t* kWidth = L"Width";
constexpr const wchar_t* kHeight = L"Height";
constexpr const wchar_t* kBitsPerPixel = L"BitsPerPixel";
constexpr const wchar_t* kXResolution = L"XResolution";
constexpr const wchar_t* kYResolution = L"YResolution";
constexpr const wchar_t* kDataId = L"DataId";
constexpr const wchar_t* kData = L"Data";

} // namespace

bool CLtBitmap::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(kWidth, CVariant(int32_t(GetWidth())));
    node->AddAttribute(kHeight, CVariant(int32_t(GetHeight())));
    if (IsEmpty())
        return true;
    node->AddAttribute(kBitsPerPixel, CVariant(int32_t(GetBitsPerPixel())));
    node->AddAttribute(kXResolution, CVariant(GetXResolution()));
    node->AddAttribute(kYResolution, CVariant(GetYResolution()));
    std::string png;
    try {
        png = PngCodec::Write(*this);
    } catch (const CPictureException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The package keeps pictures as binary parts; a bag without one keeps them inline.
    WriteBinaryProperty(node, kDataId, kData, png);
    return true;
}

bool CLtBitmap::SetProperties(IClassProperty* node)
{
    CVariant width, height;
    if (!node->GetAttribute(kWidth, width) || !node->GetAttribute(kHeight, height))
        return false;
    if (!node->HasAttribute(kDataId) && !node->HasAttribute(kData)) {
        // Only an empty bitmap is stored without its picture.
        if (width.ToInt64() != 0 || height.ToInt64() != 0)
            return false;
        Destroy();
        return true;
    }
    std::string png;
    if (!ReadBinaryProperty(node, kDataId, kData, png))
        return false;

    CLtBitmap decoded;
    try {
        decoded = PngCodec::Read(std::span(reinterpret_cast<const uint8_t*>(png.data()), png.size()));
    } catch (const CPictureException&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A picture of another size than recorded is a damaged bag, not a bitmap to use.
    if (decoded.GetWidth() != width.ToInt64() || decoded.GetHeight() != height.ToInt64())
        return false;
    CVariant v;
    if (node->GetAttribute(kBitsPerPixel, v) && v.ToInt64() == 24 && !decoded.SetColourDepth(24))
        return false;
    const double x = node->GetAttribute(kXResolution, v) ? v.ToDouble() : 0.0;
    const double y = node->GetAttribute(kYResolution, v) ? v.ToDouble() : 0.0;
    decoded.SetResolution(x, y);
    static_cast<Kernel::CBaseBitmap&>(*this) = std::move(decoded);
    return true;
}

} // namespace OrvelGDI
