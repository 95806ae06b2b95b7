#include "platform/graphics/CFillBitmap.h"
#include "platform/graphics/CTransparencyBitmap.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/BitmapSurface.h"
#include "platform/graphics/GDIPersist.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <cstring>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CFillBitmap, CFillGradient, VERSIONABLE_SCHEMA | 1)
VT_IMPLEMENT_SERIAL(CTransparencyBitmap, CFillBitmap, VERSIONABLE_SCHEMA | 1)

namespace {

// The picture as premultiplied 32-bit rows, the form in which records keep it.
std::string PixelBytes(const CLtBitmap& bitmap)
{
    std::string bytes;
    cairo_surface_t* image = MakeBitmapSurface(bitmap, true);
    if (!image)
        return bytes;
    const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    bytes.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(bytes.data() + static_cast<size_t>(y) * w * 4,
                    cairo_image_surface_get_data(image) + static_cast<ptrdiff_t>(y) * stride, static_cast<size_t>(w) * 4);
    cairo_surface_destroy(image);
    return bytes;
}

// A picture from stored rows; null when the size and the bytes do not agree.
std::shared_ptr<const CLtBitmap> BitmapFromBytes(int64_t w, int64_t h, const std::string& bytes)
{
    if (!Kernel::CBaseBitmap::IsSizeAllowed(w, h) || static_cast<int64_t>(bytes.size()) != w * h * 4)
        return nullptr;
    auto bitmap = std::make_shared<CLtBitmap>();
    if (!bitmap->CreateNoFill(static_cast<int32_t>(w), static_cast<int32_t>(h), 32, CLtBitmap::kOrderBGR))
        return nullptr;
    for (int32_t y = 0; y < h; ++y)
        std::memcpy(bitmap->GetRow(y), bytes.data() + static_cast<size_t>(y) * w * 4, static_cast<size_t>(w) * 4);
    bitmap->SetPremultipliedFlag(true);
    return bitmap;
}

} // namespace

CFillBitmap::CFillBitmap() : CFillGradient({{500, 500}, {1000, 500}, {500, 0}}) {}

CFillBitmap::CFillBitmap(const CFillBitmap& other) = default;

CFillBitmap::~CFillBitmap() = default;

void CFillBitmap::SetBitmap(std::shared_ptr<const CLtBitmap> bitmap)
{
    m_bitmap = std::move(bitmap);
}

bool CFillBitmap::IsValid() const
{
    return m_bitmap && !m_bitmap->IsEmpty();
}

cairo_pattern_t* CFillBitmap::PlaceImage(cairo_surface_t* image, int width, int height) const
{
    const O2DDblPoint c = GetControl(0);
    const O2DDblPoint u = GetControl(1) - c; // half the tile along its width
    const O2DDblPoint v = GetControl(2) - c; // half the tile upwards
    // Picture pixel (x, y) lands on c - u + v + x * 2u / width - y * 2v / height;
    // cairo wants the way back.
    const O2DDblPoint origin = c - u + v;
    cairo_matrix_t m;
    cairo_matrix_init(&m, 2 * u.x / width, 2 * u.y / width, -2 * v.x / height, -2 * v.y / height, origin.x, origin.y);
    if (cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS)
        return nullptr;
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image);
    cairo_pattern_set_matrix(pattern, &m);
    cairo_pattern_set_extend(pattern, m_tiled ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
    return pattern;
}

cairo_pattern_t* CFillBitmap::CreatePattern(const CPaintOptions& options) const
{
    if (!IsValid())
        return nullptr;
    // A copy: vector devices may keep the picture after the fill is gone.
    cairo_surface_t* image = MakeBitmapSurface(*m_bitmap, true);
    if (!image)
        return nullptr;
    cairo_pattern_t* pattern = PlaceImage(image, m_bitmap->GetWidth(), m_bitmap->GetHeight());
    cairo_surface_destroy(image);
    return pattern;
}

void CFillBitmap::Serialize(CArchive& ar)
{
    CFillGradient::Serialize(ar);
    OCFF::Serialize(ar, m_tiled);
    if (ar.IsStoring()) {
        ar << static_cast<bool>(IsValid());
        if (IsValid()) {
            ar << static_cast<int32_t>(m_bitmap->GetWidth()) << static_cast<int32_t>(m_bitmap->GetHeight());
            ar.WriteBlob(PixelBytes(*m_bitmap));
        }
        return;
    }
    bool hasBitmap = false;
    ar >> hasBitmap;
    m_bitmap.reset();
    if (hasBitmap) {
        int32_t w = 0, h = 0;
        ar >> w >> h;
        std::string bytes;
        ar.ReadBlob(bytes);
        m_bitmap = BitmapFromBytes(w, h, bytes);
        if (!m_bitmap)
            ar.ThrowArchive(CArchiveException::genericException);
    }
}

bool CFillBitmap::GetProperties(IClassProperty* node) const
{
    if (!CFillGradient::GetProperties(node))
        return false;
    node->AddAttribute(L"tiled", CVariant(m_tiled));
    if (IsValid()) {
        node->AddAttribute(L"width", CVariant(static_cast<int32_t>(m_bitmap->GetWidth())));
        node->AddAttribute(L"height", CVariant(static_cast<int32_t>(m_bitmap->GetHeight())));
        node->AddAttribute(L"pixels", CVariant::FromBytes(PixelBytes(*m_bitmap)));
    }
    return true;
}

bool CFillBitmap::SetProperties(IClassProperty* node)
{
    if (!CFillGradient::SetProperties(node))
        return false;
    m_tiled = ReadInt(node, L"tiled", 1) != 0;
    m_bitmap.reset();
    CVariant pixels;
    if (node->GetAttribute(L"pixels", pixels)) {
        const std::string* bytes = pixels.GetBytes();
        m_bitmap = bytes ? BitmapFromBytes(ReadInt(node, L"width", 0), ReadInt(node, L"height", 0), *bytes) : nullptr;
        if (!m_bitmap)
            return false;
    }
    // A fill whose picture is missing reads back and reports itself not valid.
    return true;
}

bool CFillBitmap::EqualValue(const CFill& other) const
{
    const auto& o = static_cast<const CFillBitmap&>(other);
    if (!CFillGradient::EqualValue(other) || m_tiled != o.m_tiled || IsValid() != o.IsValid())
        return false;
    if (!IsValid() || m_bitmap == o.m_bitmap)
        return true;
    const CLtBitmap& a = *m_bitmap;
    const CLtBitmap& b = *o.m_bitmap;
    if (a.Size() != b.Size() || a.GetIteratorType() != b.GetIteratorType())
        return false;
    const size_t rowBytes = static_cast<size_t>(Kernel::CBaseBitmap::RowBytesOf(a.GetIteratorType(), a.GetWidth()));
    for (int32_t y = 0; y < a.GetHeight(); ++y)
        if (std::memcmp(a.GetRow(y), b.GetRow(y), rowBytes) != 0)
            return false;
    return true;
}

size_t CFillBitmap::ValueHash() const
{
    size_t h = HashMix(CFillGradient::ValueHash(), m_tiled);
    if (IsValid())
        h = HashMix(HashMix(h, static_cast<size_t>(m_bitmap->GetWidth())), static_cast<size_t>(m_bitmap->GetHeight()));
    return h;
}

cairo_pattern_t* CTransparencyBitmap::CreatePattern(const CPaintOptions&) const
{
    if (!IsValid())
        return nullptr;
    cairo_surface_t* mask = MakeOpacitySurface(*GetBitmap(), m_whiteTransparent);
    if (!mask)
        return nullptr;
    cairo_pattern_t* pattern = PlaceImage(mask, GetBitmap()->GetWidth(), GetBitmap()->GetHeight());
    cairo_surface_destroy(mask);
    return pattern;
}

void CTransparencyBitmap::Serialize(CArchive& ar)
{
    CFillBitmap::Serialize(ar);
    OCFF::Serialize(ar, m_whiteTransparent);
}

bool CTransparencyBitmap::GetProperties(IClassProperty* node) const
{
    if (!CFillBitmap::GetProperties(node))
        return false;
    node->AddAttribute(L"whiteTransparent", CVariant(m_whiteTransparent));
    return true;
}

bool CTransparencyBitmap::SetProperties(IClassProperty* node)
{
    if (!CFillBitmap::SetProperties(node))
        return false;
    m_whiteTransparent = ReadInt(node, L"whiteTransparent", 0) != 0;
    return true;
}

bool CTransparencyBitmap::EqualValue(const CFill& other) const
{
    return CFillBitmap::EqualValue(other)
        && m_whiteTransparent == static_cast<const CTransparencyBitmap&>(other).m_whiteTransparent;
}

} // namespace OrvelGDI
