#include "platform/graphics/pictures/FilterManager.h"

#include <atomic>
#include <cwctype>
#include <fstream>

#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IMarshall.h"
#include "platform/common/props/IPropSession.h"
#include "platform/graphics/pictures/BitmapConvert.h"
#include "platform/graphics/pictures/CPictureException.h"
#include "platform/graphics/pictures/PictureCodecs.h"

namespace OrvelGDI {

namespace {

std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// The first bytes of a file: by default enough for every format's signature
// test (a BMP's needs 18 bytes).
std::string Head(const std::filesystem::path& path, size_t size = 64)
{
    std::ifstream in(path, std::ios::binary);
    std::string head(size, '\0');
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    return head;
}

// The filter that reads the data: the one asked for when the data is in its
// format, or the data's own when none is asked; null otherwise.
const Filter* FilterOfData(std::span<const uint8_t> data, const OCGuid& container)
{
    const PictureFormat format = PictureCodecs::Detect(data);
    const Filter* filter = container.IsNull() ? Filter::ForFormat(format) : Filter::ForContainer(container);
    return filter && filter->GetFormat() == format ? filter : nullptr;
}

} // namespace

namespace {

std::atomic<FilterManager*> g_current{nullptr};

} // namespace

FilterManager& FilterManager::GetInstance()
{
    if (FilterManager* current = g_current.load(std::memory_order_acquire))
        return *current;
    static FilterManager instance;
    return instance;
}

void FilterManager::SetInstance(FilterManager* manager) { g_current.store(manager, std::memory_order_release); }

bool FilterManager::IsRasterFormat(const std::filesystem::path& path) const
{
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec))
        return PictureCodecs::Detect(Bytes(Head(path))) != PictureFormat::kUnknown;
    return PictureCodecs::FromExtension(path) != PictureFormat::kUnknown;
}

const CRuntimeClass* FilterManager::GetResourceClass(const std::filesystem::path& path) const
{
    return IsRasterFormat(path) ? RUNTIME_CLASS(BitmapResource) : RUNTIME_CLASS(DocResource);
}

Kernel::CPtr<DocResource> FilterManager::Import(const std::filesystem::path& path, bool embed,
                                                const Filter::tagImportInfo& info, CGDIResourceManager* manager) const
{
    if (!IsRasterFormat(path)) {
        Kernel::CPtr<DocResource> plain(new DocResource(manager));
        return plain->Create(path, embed, &info) ? plain : nullptr;
    }
    // The header usually tells the size before anything is decoded; the picture itself always does.
    Kernel::PixelSize size;
    if (PictureCodecs::ReadSize(Bytes(Head(path, kSizeHeadBytes)), size) && IsTooLarge(size)) {
        OnImageTooLarge(path, size);
        return nullptr;
    }
    Kernel::CPtr<BitmapResource> picture(new BitmapResource(manager));
    if (!picture->Create(path, embed, &info))
        return nullptr;
    if (IsTooLarge(picture->GetOriginalSize())) {
        OnImageTooLarge(path, picture->GetOriginalSize());
        return nullptr;
    }
    if (Kernel::CPtr<CLtBitmap> shown = picture->GetBitmap(true); shown && shown->IsDamaged())
        OnDamagedPicture(path);
    picture->SetSubSamplingIndex(info.subsamplingIndex);
    if (m_rasterMode == kConvertToPng && embed &&
        PictureCodecs::Detect(Bytes(picture->GetResourceData())) != PictureFormat::kPNG) {
        picture->EmbedOriginal();
        if (!picture->ConvertFormat(PictureFormat::kPNG))
            return nullptr;
    }
    return picture;
}

Kernel::CPtr<DocResource> FilterManager::ImportPictureFile(CGDIResourceManager* resources,
                                                           const std::filesystem::path& path, bool embed)
{
    std::error_code ec;
    // Only pictures: any other file would come back as a plain resource.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec) || !IsRasterFormat(path))
        return nullptr;
    return Import(path, embed, {}, resources);
}

std::string FilterManager::Encode(const Kernel::CBaseBitmap& bitmap, const Filter::tagExportInfo& info) const
{
    if (info.transparent)
        return PictureCodecs::Write(bitmap, info.format, info.options);
    // Without transparency the picture is shown over the colour that stands for it.
    Kernel::CBaseBitmap opaque;
    if (!ComposeOver(bitmap, info.transparentColour, opaque))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    return PictureCodecs::Write(opaque, info.format, info.options);
}

void FilterManager::SaveBitmap(const Kernel::CBaseBitmap& bitmap, const std::filesystem::path& path,
                               const Filter::tagExportInfo& info) const
{
    if (info.transparent) {
        PictureCodecs::WriteFile(bitmap, path, info.format, info.options);
        return;
    }
    Kernel::CBaseBitmap opaque;
    if (!ComposeOver(bitmap, info.transparentColour, opaque))
        throw CPictureException(CPictureException::kEmpty, "no picture to write");
    PictureCodecs::WriteFile(opaque, path, info.format, info.options);
}

void FilterManager::SaveBitmap(const Kernel::CBaseBitmap& bitmap, const std::filesystem::path& path,
                               const OCGuid& container, int bitsPerPixel) const
{
    const Filter* filter = ExportFilterFromGuid(container);
    if (!filter)
        throw CPictureException(CPictureException::kUnsupported, "no filter writes that container format");
    Filter::tagExportInfo info;
    info.format = filter->GetFormat();
    info.transparent = bitsPerPixel <= 0 || bitsPerPixel >= 32;
    SaveBitmap(bitmap, path, info);
}

void FilterManager::SetActvConvertExt(std::wstring_view extension)
{
    if (!extension.empty() && extension.front() == L'.')
        extension.remove_prefix(1);
    m_convertExt.assign(extension);
    for (wchar_t& c : m_convertExt)
        c = wchar_t(std::towlower(c));
}

const Filter* FilterManager::GetActvConvertFilter() const
{
    if (const Filter* byGuid = ConvertFilterFromGuid(m_convertGuid))
        return byGuid;
    return m_convertExt.empty() ? nullptr : ConvertFilterFromExtn(m_convertExt);
}

bool FilterManager::ExportImageProperty(IClassProperty* node, const Kernel::CBaseBitmap& bitmap) const
{
    if (!node || bitmap.IsEmpty())
        return false;
    BitmapResource picture;
    if (!picture.CreateFromBitmap(bitmap, PictureFormat::kPNG))
        return false;
    return picture.GetProperties(node);
}

Kernel::CPtr<BitmapResource> FilterManager::ImportImageProperty(IClassProperty* node,
                                                                CGDIResourceManager* manager) const
{
    if (!node)
        return nullptr;
    Kernel::CPtr<BitmapResource> picture(new BitmapResource(manager));
    if (!picture->SetProperties(node) || !picture->IsEmbedded() || !picture->GetBitmap(true))
        return nullptr;
    return picture;
}

Kernel::CPtr<DocResource> FilterManager::Import(std::string bytes, const OCGuid& container,
                                                const Filter::tagImportInfo& info, CGDIResourceManager* manager) const
{
    const Filter* filter = FilterOfData(Bytes(bytes), container);
    if (!filter)
        return nullptr;
    Kernel::CPtr<BitmapResource> picture(new BitmapResource(manager, true));
    picture->SetResourceData(std::move(bytes));
    picture->SetImportFilter(filter);
    const Kernel::CPtr<CLtBitmap> shown = picture->GetBitmap(true);
    if (!shown)
        return nullptr;
    if (shown->IsDamaged())
        OnDamagedPicture({});
    picture->SetSubSamplingIndex(info.subsamplingIndex);
    picture->SetIgnoreICCProfile(info.ignoreICCProfile);
    return picture;
}

bool FilterManager::IsTooLarge(Kernel::PixelSize size) const
{
    return m_imageSizeLimit > 0 && int64_t(size.cx) * size.cy > m_imageSizeLimit;
}

Kernel::CPtr<CLtBitmap> FilterManager::Load(std::span<const uint8_t> bytes, const OCGuid& filter) const
{
    const Filter* chosen = FilterOfData(bytes, filter);
    if (!chosen)
        return nullptr;
    try {
        Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap(PictureCodecs::Read(bytes)));
        bitmap->SetContainerFormat(chosen->GetContainerFormat());
        return bitmap;
    } catch (const CPictureException&) {
        return nullptr;
    }
}

Kernel::CPtr<CLtBitmap> FilterManager::Load(const std::filesystem::path& path, const OCGuid& filter) const
{
    try {
        return Load(Bytes(PictureCodecs::ReadFileBytes(path)), filter);
    } catch (const CPictureException&) {
        return nullptr;
    }
}

bool FilterManager::GetInfo(const std::filesystem::path& path, BitmapResource::ImageInfo& info) const
{
    BitmapResource picture;
    try {
        picture.SetResourceData(PictureCodecs::ReadFileBytes(path));
    } catch (const CPictureException&) {
        return false;
    }
    return picture.GetImageInfo(info);
}

bool FilterManager::GetPictureSize(const std::filesystem::path& path, Kernel::PixelSize& size) const
{
    if (PictureCodecs::ReadSize(Bytes(Head(path, kSizeHeadBytes)), size))
        return true;
    BitmapResource::ImageInfo info;
    if (!GetInfo(path, info))
        return false;
    size = info.size;
    return true;
}

namespace {

struct DialogFormat {
    PictureFormat format;
    const wchar_t* description;
    const wchar_t* patterns;
};
constexpr DialogFormat kDialogFormats[] = {
    {PictureFormat::kPNG, L"PNG", L"*.png"},
    {PictureFormat::kJPEG, L"JPEG", L"*.jpg;*.jpeg;*.jpe"},
    {PictureFormat::kGIF, L"GIF", L"*.gif"},
    {PictureFormat::kBMP, L"BMP", L"*.bmp;*.dib"},
    {PictureFormat::kTIFF, L"TIFF", L"*.tif;*.tiff"},
    {PictureFormat::kWebP, L"WebP", L"*.webp"},
};

std::wstring PictureFilterString()
{
    std::wstring all, each;
    for (const DialogFormat& f : kDialogFormats) {
        if (!Filter::ForFormat(f.format))
            continue;
        all += (all.empty() ? L"" : L";") + std::wstring(f.patterns);
        each += L"|" + std::wstring(f.description) + L" (" + f.patterns + L")|" + f.patterns;
    }
    return L"All pictures (" + all + L")|" + all + each;
}

} // namespace

std::wstring FilterManager::GetImportFilterString() const { return PictureFilterString() + L"|All files (*.*)|*.*"; }

std::wstring FilterManager::GetRasterImportFilterString() const { return PictureFilterString(); }

const Filter* FilterManager::ImportFilterFromExtn(std::wstring_view extension) const
{
    std::wstring name(extension);
    if (name.find(L'.') == std::wstring::npos)
        name.insert(0, L"file.");
    else if (name.front() == L'.')
        name.insert(0, L"file"); // ".png" alone names a hidden file without extension
    return Filter::ForFormat(PictureCodecs::FromExtension(std::filesystem::path(name)));
}

} // namespace OrvelGDI
