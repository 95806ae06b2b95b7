#include "platform/graphics/pictures/BitmapResource.h"

#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/pictures/CBitmapResampler.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/GifCodec.h"
#include "platform/graphics/pictures/PictureCodecs.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(BitmapResource, DocResource, VERSIONABLE_SCHEMA | 1)

namespace {

std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

} // namespace

BitmapResource::BitmapResource() = default;
BitmapResource::BitmapResource(CGDIResourceManager* manager) : DocResource(manager) {}

BitmapResource::BitmapResource(const BitmapResource& other)
    : IPropHandler(other), DocResource(other), m_originalRes(other.m_originalRes), m_selection(other.m_selection)
{
}

BitmapResource& BitmapResource::operator=(const BitmapResource& other)
{
    if (this != &other) {
        DocResource::operator=(other);
        m_originalRes = other.m_originalRes;
        m_selection = other.m_selection;
    }
    return *this;
}

bool BitmapResource::Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info)
{
    BitmapResource candidate;
    if (!candidate.DocResource::Create(fileName, embed, info))
        return false;
    Kernel::CPtr<CLtBitmap> decoded = candidate.GetBitmap(true);
    if (!decoded)
        return false;
    *this = candidate;
    // Keep the picture decoded to check the file, rather than decoding it again on first use.
    std::lock_guard lock(m_mutex);
    m_full = decoded;
    m_originalSize = decoded->Size();
    return true;
}

bool BitmapResource::CreateFromBitmap(const Kernel::CBaseBitmap& bitmap, PictureFormat format)
{
    std::string bytes;
    try {
        bytes = PictureCodecs::Write(bitmap, format);
    } catch (const CPictureException& e) {
        m_loadError = e.what();
        return false;
    }
    SetResourceData(std::move(bytes));
    SetEmbedding(true);
    return true;
}

bool BitmapResource::Attach(Kernel::CPtr<CLtBitmap> bitmap)
{
    if (!bitmap || bitmap->IsEmpty() || !CreateFromBitmap(*bitmap))
        return false;
    std::lock_guard lock(m_mutex);
    m_full = bitmap;
    m_originalSize = bitmap->Size();
    return true;
}

void BitmapResource::OnDataChanged()
{
    std::lock_guard lock(m_mutex);
    m_full.reset();
    m_level.reset();
    m_cached.reset();
    m_levelIndex = -1;
    m_imageCount = -1;
    if (m_selection > 0)
        m_selection = 0; // other bytes, other images
    m_originalSize = {};
    m_loadError.clear();
}

bool BitmapResource::DecodeFull()
{
    if (m_full)
        return true;
    if (!IsLoaded() && !LoadResource()) {
        m_loadError = "the picture's file cannot be read";
        return false;
    }
    try {
        if (m_selection > 0) {
            std::vector<PictureFrame> frames = PictureCodecs::ReadFrames(Bytes(GetResourceData()));
            m_imageCount = static_cast<int>(frames.size());
            if (m_selection >= m_imageCount)
                throw CPictureException(CPictureException::kCorrupt, "the picture has no such image");
            m_full = Kernel::CPtr<CLtBitmap>(new CLtBitmap(std::move(frames[size_t(m_selection)].bitmap)));
        } else {
            m_full = Kernel::CPtr<CLtBitmap>(new CLtBitmap(PictureCodecs::Read(Bytes(GetResourceData()))));
        }
    } catch (const CPictureException& e) {
        m_loadError = e.what();
        return false;
    }
    if (const Filter* filter = Filter::ForFormat(PictureCodecs::Detect(Bytes(GetResourceData()))))
        m_full->SetContainerFormat(filter->GetContainerFormat());
    m_originalSize = m_full->Size();
    if (m_full->GetXResolution() > 0)
        m_originalRes = m_full->GetXResolution();
    return true;
}

Kernel::CPtr<CLtBitmap> BitmapResource::GetBitmap(bool fullResolution)
{
    std::lock_guard lock(m_mutex);
    const int index = m_importInfo.subsamplingIndex;
    if (!fullResolution && m_cached)
        return m_cached;
    if (!fullResolution && index > 0 && m_level && m_levelIndex == index)
        return m_level;
    if (!DecodeFull())
        return nullptr;
    if (fullResolution || index == 0)
        return m_full;
    const Kernel::PixelSize size = SubsampledSize(m_originalSize, index);
    auto level = Kernel::CPtr<CLtBitmap>(new CLtBitmap);
    if (!CBitmapResampler(ResampleMethod::kBilinear).Resample(*m_full, size.cx, size.cy, *level))
        return m_full;
    level->SetContainerFormat(m_full->GetContainerFormat());
    m_level = level;
    m_levelIndex = index;
    // Only the level is kept: holding the full picture as well is what sub-sampling avoids.
    m_full.reset();
    return m_level;
}

Kernel::PixelSize BitmapResource::GetOriginalSize()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_originalSize.cx > 0)
            return m_originalSize;
    }
    GetBitmap(true);
    std::lock_guard lock(m_mutex);
    return m_originalSize;
}

void BitmapResource::Unload()
{
    if (IsBitmapLocked())
        return;
    std::lock_guard lock(m_mutex);
    m_full.reset();
    m_level.reset();
    m_cached.reset();
    m_levelIndex = -1;
}

std::wstring BitmapResource::GetPreferredFileExtension() const
{
    const PictureFormat format = PictureCodecs::Detect(Bytes(GetResourceData()));
    if (format == PictureFormat::kUnknown)
        return DocResource::GetPreferredFileExtension();
    const std::string ext = PictureCodecs::ExtensionOf(format);
    return std::wstring(ext.begin(), ext.end());
}

bool BitmapResource::SetSubSamplingIndex(int index)
{
    if (index < 0 || index > kMaxSubsampling || SubSampleLevelLocked())
        return false;
    std::lock_guard lock(m_mutex);
    m_importInfo.subsamplingIndex = index;
    m_cached.reset();
    return true;
}

int BitmapResource::GetImageCount()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_imageCount >= 0)
            return m_imageCount;
    }
    if (!IsLoaded() && !LoadResource())
        return 0;
    int count = 0;
    try {
        const auto data = Bytes(GetResourceData());
        // Only animations hold more than one image; others need no decoding to count.
        if (PictureCodecs::Detect(data) == PictureFormat::kGIF)
            count = static_cast<int>(PictureCodecs::ReadFrames(data).size());
        else
            count = PictureCodecs::Detect(data) == PictureFormat::kUnknown ? 0 : 1;
    } catch (const CPictureException&) {
        count = 0;
    }
    std::lock_guard lock(m_mutex);
    m_imageCount = count;
    return count;
}

bool BitmapResource::SetBitmapSelectionIndex(int index)
{
    if (index < 0 || index >= GetImageCount())
        return false;
    std::lock_guard lock(m_mutex);
    if (index != m_selection) {
        m_selection = index;
        m_full.reset();
        m_level.reset();
        m_cached.reset();
        m_levelIndex = -1;
    }
    return true;
}

int BitmapResource::GenerateBitmapSelectionIndex()
{
    return GetImageCount() > 1 ? m_selection : -1;
}

bool BitmapResource::GetImageInfo(ImageInfo& info)
{
    Kernel::CPtr<CLtBitmap> full = GetBitmap(true);
    if (!full)
        return false;
    info.size = full->Size();
    info.bitsPerPixel = full->GetBitsPerPixel();
    info.dotsPerInch = GetOriginalRes();
    info.format = PictureCodecs::Detect(Bytes(GetResourceData()));
    info.imageCount = GetImageCount();
    return true;
}

bool BitmapResource::LoadFromExportCache(const CExportCacheData& data)
{
    if (!data.GetLoadFromCache() || SubSampleLevelLocked())
        return false;
    Kernel::CPtr<CLtBitmap> copy = data.LoadImage();
    if (!copy)
        return false;
    std::lock_guard lock(m_mutex);
    m_cached = copy;
    return true;
}

Kernel::PixelSize BitmapResource::SubsampledSize(Kernel::PixelSize size, int index)
{
    if (index <= 0)
        return size;
    return {std::max(1, size.cx >> index), std::max(1, size.cy >> index)};
}

int BitmapResource::GetNearestSubsampledIndex(Kernel::PixelSize wanted)
{
    const Kernel::PixelSize size = GetOriginalSize();
    int index = 0;
    while (index < kMaxSubsampling) {
        const Kernel::PixelSize next = SubsampledSize(size, index + 1);
        if (next.cx < wanted.cx || next.cy < wanted.cy || (next.cx == 1 && next.cy == 1))
            break;
        ++index;
    }
    return index;
}

bool BitmapResource::ConvertFormat(PictureFormat format, const PictureWriteOptions& options)
{
    Kernel::CPtr<CLtBitmap> full = GetBitmap(true);
    if (!full)
        return false;
    std::string bytes;
    try {
        bytes = PictureCodecs::Write(*full, format, options);
    } catch (const CPictureException& e) {
        m_loadError = e.what();
        return false;
    }
    SetResourceData(std::move(bytes));
    return true;
}

std::size_t BitmapResource::Measure() const
{
    std::lock_guard lock(m_mutex);
    return DocResource::Measure() + (m_full ? m_full->GetDataSize() : 0) + (m_level ? m_level->GetDataSize() : 0);
}

void BitmapResource::Serialize(CArchive& ar)
{
    DocResource::Serialize(ar);
    if (ar.IsStoring()) {
        ar << m_originalRes;
    } else {
        double res = 96.0;
        ar >> res;
        SetOriginalRes(res);
    }
}

bool BitmapResource::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Resolution", CVariant(m_originalRes));
    return DocResource::GetProperties(node);
}

bool BitmapResource::SetProperties(IClassProperty* node)
{
    CVariant v;
    SetOriginalRes(node->GetAttribute(L"Resolution", v) ? v.ToDouble() : 96.0);
    return DocResource::SetProperties(node);
}

} // namespace OrvelGDI
