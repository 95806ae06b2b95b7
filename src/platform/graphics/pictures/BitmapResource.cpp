#include "platform/graphics/pictures/BitmapResource.h"

#include <cwctype>

#include "platform/classlib/CArchive.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/pictures/CBitmapResampler.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/ExifOrientation.h"
#include "platform/graphics/pictures/GifCodec.h"
#include "platform/graphics/pictures/ImageFolders.h"
#include "platform/graphics/pictures/PictureCodecs.h"

namespace OrvelGDI {

// Schema 2 adds the container format that the bytes alone do not tell.
VT_IMPLEMENT_SERIAL(BitmapResource, DocResource, VERSIONABLE_SCHEMA | 2)

namespace {

std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

} // namespace

BitmapResource::BitmapResource() = default;
BitmapResource::BitmapResource(CGDIResourceManager* manager) : DocResource(manager) {}
BitmapResource::BitmapResource(CGDIResourceManager* manager, bool embedded) : DocResource(manager)
{
    SetEmbeddedFlag(embedded);
}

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

bool BitmapResource::Attach(Kernel::CPtr<CLtBitmap> bitmap, bool share)
{
    if (!bitmap || bitmap->IsEmpty())
        return false;
    if (!share)
        bitmap = Kernel::CPtr<CLtBitmap>(new CLtBitmap(*bitmap));
    const Filter* filter = Filter::ForContainer(bitmap->GetContainerFormat());
    if (!CreateFromBitmap(*bitmap, filter ? filter->GetFormat() : PictureFormat::kPNG))
        return false;
    std::lock_guard lock(m_mutex);
    m_full = bitmap;
    m_originalSize = bitmap->Size();
    m_attached = true;
    return true;
}

void BitmapResource::SetImportFilter(const Filter* filter)
{
    DocResource::SetImportFilter(filter);
    Kernel::CPtr<CLtBitmap> attached;
    {
        std::lock_guard lock(m_mutex);
        if (!filter || !m_attached || !m_full)
            return;
        attached = m_full;
    }
    if (PictureCodecs::Detect(Bytes(GetResourceData())) == filter->GetFormat())
        return;
    // A picture made in memory takes the format its filter says it is in.
    std::string bytes;
    try {
        bytes = PictureCodecs::Write(*attached, filter->GetFormat());
    } catch (const CPictureException& e) {
        m_loadError = e.what();
        return;
    }
    SetResourceData(std::move(bytes));
    attached->SetContainerFormat(filter->GetContainerFormat());
    std::lock_guard lock(m_mutex);
    m_full = attached;
    m_originalSize = attached->Size();
    m_attached = true;
}

bool BitmapResource::Load(uint32_t resourceId, std::wstring_view type, std::wstring_view fileName)
{
    const std::filesystem::path file = ProgramResourcePath(resourceId, type, fileName);
    if (file.empty()) {
        m_loadError = "the program has no picture " + std::to_string(resourceId);
        return false;
    }
    if (!Create(file, true))
        return false;
    // The picture is the program's: documents keep its name, not the installation's folders.
    SetFileName(file.filename());
    return true;
}

std::filesystem::path BitmapResource::ProgramResourcePath(uint32_t resourceId, std::wstring_view type,
                                                          std::wstring_view fileName)
{
    const std::filesystem::path data = OCAppPaths::GetDataFolder();
    if (data.empty())
        return {};
    std::filesystem::path name;
    if (!fileName.empty()) {
        name = ImageFolders::SafeFileName(OCToPath(std::wstring(fileName)));
    } else {
        std::wstring ext(type);
        for (wchar_t& c : ext)
            c = wchar_t(std::towlower(c));
        if (!ext.empty() && ext.find_first_of(L"/\\") == std::wstring::npos)
            name = OCToPath(std::to_wstring(resourceId) + L"." + ext);
    }
    std::filesystem::path found;
    if (name.empty() || !ImageFolders::FindIn(data / "bitmaps", name, found))
        return {};
    return found;
}

void BitmapResource::OnDataChanged()
{
    std::lock_guard lock(m_mutex);
    m_attached = false;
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
    if (const Filter* filter = DataFilter())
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

namespace {

Kernel::CPtr<CLtBitmap> Resized(const CLtBitmap& picture, Kernel::PixelSize size)
{
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    std::unique_ptr<CLtBitmap> small = picture.CreateResizedClone(size.cx, size.cy);
    if (!small)
        return nullptr;
    small->SetContainerFormat(picture.GetContainerFormat());
    return Kernel::CPtr<CLtBitmap>(small.release());
}

} // namespace

Kernel::CPtr<CLtBitmap> BitmapResource::GetPreview(Kernel::PixelSize size)
{
    const Kernel::CPtr<CLtBitmap> full = GetBitmap(true);
    return full ? Resized(*full, size) : nullptr;
}

Kernel::CPtr<CLtBitmap> BitmapResource::GetPreview(const std::filesystem::path& file, Kernel::PixelSize size)
{
    if (size.cx <= 0 || size.cy <= 0)
        return nullptr;
    try {
        return Resized(PictureCodecs::ReadFile(file), size);
    } catch (const CPictureException&) {
        return nullptr;
    }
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

bool BitmapResource::SetSubSamplingIndex(int index, bool lockLevel0, bool decodeNow, bool fullLoad)
{
    if (index < 0 || index > kMaxSubsampling)
        return false;
    if (fullLoad && GetDelayLoad()) {
        Filter::tagImportInfo info = m_importInfo;
        info.subsamplingIndex = index;
        DelayLoad(info);
    }
    {
        std::lock_guard lock(m_mutex);
        // A coarser level would take detail from someone drawing; full size never does.
        if (index > 0 && m_levelLocks > 0)
            return false;
        m_importInfo.subsamplingIndex = index;
        m_cached.reset();
        if (lockLevel0 && index == 0)
            ++m_levelLocks;
    }
    if (decodeNow)
        GetBitmap(index == 0);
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
    if (size.cx <= 0 || size.cy <= 0)
        return -1;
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

bool BitmapResource::ExifRotate(int quarterTurns)
{
    if ((!IsLoaded() && !LoadResource()) || GetImageCount() != 1)
        return false;
    if (!IsEmbedded() && !ConvertToEmbedded())
        return false;
    std::string bytes = GetResourceData();
    if (PictureCodecs::Detect(Bytes(bytes)) == PictureFormat::kJPEG &&
        ExifOrientation::WriteToJpeg(bytes, ExifOrientation::Turn(ExifOrientation::ReadFromJpeg(bytes), quarterTurns))) {
        SetResourceData(std::move(bytes));
        return true;
    }
    Kernel::CPtr<CLtBitmap> full = GetBitmap(true);
    if (!full)
        return false;
    CLtBitmap turned = *full;
    if (!turned.Rotate(quarterTurns))
        return false;
    const PictureFormat format = PictureCodecs::Detect(Bytes(bytes));
    PictureWriteOptions options;
    // A lossless WebP ("VP8L" data) stays lossless.
    options.lossless = format == PictureFormat::kWebP && bytes.size() >= 16 && bytes.compare(12, 4, "VP8L") == 0;
    try {
        bytes = PictureCodecs::Write(turned, format, options);
    } catch (const CPictureException& e) {
        m_loadError = e.what();
        return false;
    }
    SetResourceData(std::move(bytes));
    return true;
}

bool BitmapResource::ConvertFormat(const OCGuid& container)
{
    const Filter* filter = Filter::ForContainer(container);
    if (!filter)
        return false;
    if (PictureCodecs::Detect(Bytes(GetResourceData())) != filter->GetFormat() && !ConvertFormat(filter->GetFormat()))
        return false;
    DocResource::SetImportFilter(filter);
    return true;
}

const Filter* BitmapResource::DataFilter() const
{
    const PictureFormat format = PictureCodecs::Detect(Bytes(GetResourceData()));
    // The import filter names the container when it stores that format (HD Photo stores PNG).
    if (const Filter* own = GetImportFilter(); own && own->GetFormat() == format)
        return own;
    return Filter::ForFormat(format);
}

OCGuid BitmapResource::GetContainerFormat() const
{
    const Filter* filter = DataFilter();
    return filter ? filter->GetContainerFormat() : OCGuid{};
}

std::size_t BitmapResource::Measure() const
{
    std::lock_guard lock(m_mutex);
    return DocResource::Measure() + (m_full ? m_full->GetDataSize() : 0) + (m_level ? m_level->GetDataSize() : 0);
}

const Filter* BitmapResource::UntoldContainer() const
{
    // Only a container the bytes alone do not tell (HD Photo) needs saying.
    const Filter* own = GetImportFilter();
    return own && own == DataFilter() && own != Filter::ForFormat(own->GetFormat()) ? own : nullptr;
}

void BitmapResource::RestoreContainer(const std::wstring& text)
{
    OCGuid container;
    if (!GuidFromString(text, container))
        return;
    if (const Filter* filter = Filter::ForContainer(container);
        filter && filter->GetFormat() == PictureCodecs::Detect(Bytes(GetResourceData())))
        DocResource::SetImportFilter(filter);
}

void BitmapResource::Serialize(CArchive& ar)
{
    // The schema is the record's own class's: derived classes keep their
    // layout, so only plain picture records carry the container field.
    const bool plain = GetRuntimeClass() == RUNTIME_CLASS(BitmapResource);
    if (ar.IsStoring()) {
        DocResource::Serialize(ar);
        ar << m_originalRes;
        if (plain) {
            const Filter* untold = UntoldContainer();
            ar << (untold ? untold->GetContainerFormat().ToString() : std::wstring());
        }
        return;
    }
    const uint32_t schema = plain ? ar.GetObjectSchema() : 0; // 0xFFFFFFFF outside an object record: current
    DocResource::Serialize(ar);
    double res = 96.0;
    ar >> res;
    SetOriginalRes(res);
    if (plain && schema >= 2) {
        std::wstring container;
        ar >> container;
        RestoreContainer(container);
    }
}

bool BitmapResource::GetProperties(IClassProperty* node) const
{
    node->AddAttribute(L"Resolution", CVariant(m_originalRes));
    if (const Filter* untold = UntoldContainer())
        node->AddAttribute(L"ContainerFormat", CVariant(untold->GetContainerFormat().ToString()));
    return DocResource::GetProperties(node);
}

bool BitmapResource::SetProperties(IClassProperty* node)
{
    CVariant v;
    SetOriginalRes(node->GetAttribute(L"Resolution", v) ? v.ToDouble() : 96.0);
    if (!DocResource::SetProperties(node))
        return false;
    RestoreContainer(node->GetAttributeStr(L"ContainerFormat"));
    return true;
}

} // namespace OrvelGDI
