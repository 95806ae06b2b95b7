#include "attributes/tables/CFillBitmapThumbnail.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/ContainerFormats.h"
#include "platform/graphics/pictures/FilterManager.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(CFillBitmapThumbnail, CFillBitmap, VERSIONABLE_SCHEMA | 1)

namespace {

// The plain form wrote its names in an 8-bit code page.
std::wstring FromEightBit(const std::string& bytes)
{
    std::wstring text;
    for (unsigned char c : bytes)
        text.push_back(wchar_t(c));
    return text;
}

// A length-prefixed block of the plain form; false when the file ends first.
bool ReadBlock(std::istream& in, std::uintmax_t remaining, std::string& bytes)
{
    uint8_t raw[4];
    if (!in.read(reinterpret_cast<char*>(raw), 4))
        return false;
    const uint32_t length = uint32_t(raw[0]) | uint32_t(raw[1]) << 8 | uint32_t(raw[2]) << 16 | uint32_t(raw[3]) << 24;
    // Never more than the file holds, whatever the length says.
    if (length > remaining)
        return false;
    bytes.resize(length);
    return length == 0 || bool(in.read(bytes.data(), std::streamsize(length)));
}

bool LoadPlainThumbnail(const std::filesystem::path& file, CFillBitmapThumbnail& fill, bool suppressThumbnail)
{
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::ifstream in(file, std::ios::binary);
    if (ec || !in)
        return false;
    std::string name, display;
    if (!ReadBlock(in, size, name) || !ReadBlock(in, size, display))
        return false;
    fill.SetAlternativeFileName(OCToPath(FromEightBit(name)));
    fill.SetDisplayName(FromEightBit(display));
    std::shared_ptr<const CLtBitmap> thumbnail;
    if (!suppressThumbnail) {
        std::string bmp;
        if (!ReadBlock(in, size, bmp))
            return false;
        const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(bmp.data()), bmp.size());
        Kernel::CPtr<CLtBitmap> picture = FilterManager::GetInstance().Load(bytes, GUID_ContainerFormatBmp);
        if (!picture)
            return false;
        auto copy = std::make_shared<CLtBitmap>(*picture);
        if (copy->GetBitsPerPixel() != 24 && !copy->SetColourDepth(24))
            return false;
        thumbnail = std::move(copy);
    }
    fill.UseThumbnail(std::move(thumbnail));
    return true;
}

} // namespace

CFillBitmapThumbnail::CFillBitmapThumbnail()
{
    UseThumbnail(nullptr);
}

void CFillBitmapThumbnail::UseThumbnail(std::shared_ptr<const CLtBitmap> thumbnail)
{
    m_thumbnail = std::move(thumbnail);
    SetTiled(false);
    SetControls({500, 500}, {1000, 500}, {500, 0});
    SetBitmap(m_thumbnail);
}

bool CFillBitmapThumbnail::LoadImage(const std::filesystem::path& file)
{
    Kernel::CPtr<CLtBitmap> picture = FilterManager::GetInstance().Load(file);
    if (!picture || picture->IsEmpty())
        return false;
    const int32_t w = picture->GetWidth(), h = picture->GetHeight();
    const double scale = std::min({double(kThumbWidth) / w, double(kThumbHeight) / h, 1.0});
    const int32_t tw = std::max<int32_t>(1, int32_t(w * scale + 0.5)), th = std::max<int32_t>(1, int32_t(h * scale + 0.5));
    std::shared_ptr<CLtBitmap> thumbnail;
    if (tw == w && th == h)
        thumbnail = std::make_shared<CLtBitmap>(*picture);
    else if (std::unique_ptr<CLtBitmap> small = picture->CreateResizedClone(tw, th, ResampleMethod::kBilinear))
        thumbnail = std::move(small);
    if (!thumbnail)
        return false;
    thumbnail->SetContainerFormat(GUID_ContainerFormatPng);
    m_absoluteFileName = file;
    UseThumbnail(std::move(thumbnail));
    return true;
}

bool CFillBitmapThumbnail::SetFile(const std::filesystem::path& file)
{
    m_fileName = file;
    return LoadImage(file);
}

bool CFillBitmapThumbnail::SetFile(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    m_folder = folder;
    m_relativeFileName = path.lexically_relative(folder);
    if (m_relativeFileName.empty() || *m_relativeFileName.begin() == "..")
        m_relativeFileName = path.filename();
    m_displayName = OCFromPath(m_relativeFileName);
    m_fileName = path;
    return LoadImage(path);
}

std::filesystem::path CFillBitmapThumbnail::GetFileName() const
{
    if (!m_altFileName.empty())
        return m_altFileName;
    std::wstring name = m_displayName;
    // One separator between the two, whichever way the name was written.
    std::replace(name.begin(), name.end(), L'\\', L'/');
    name.erase(0, name.find_first_not_of(L'/') == std::wstring::npos ? name.size() : name.find_first_not_of(L'/'));
    return name.empty() ? m_folder : m_folder / OCToPath(name);
}

std::wstring CFillBitmapThumbnail::GetFileTitle() const
{
    std::wstring name = OCFromPath(GetFileName());
    std::replace(name.begin(), name.end(), L'\\', L'/');
    return OCFromPath(OCToPath(name).stem());
}

bool CFillBitmapThumbnail::EqualValue(const CFill& other) const
{
    const auto* o = dynamic_cast<const CFillBitmapThumbnail*>(&other);
    return o && CFillGradient::EqualValue(other) && IsTiled() == o->IsTiled() && GetFileTitle() == o->GetFileTitle();
}

bool CFillBitmapThumbnail::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"AbsoluteFileName", OCFromPath(m_absoluteFileName.empty() ? GetFileName() : m_absoluteFileName));
    PropWriteString(node, L"RelativeFileName", OCFromPath(m_relativeFileName.empty() ? OCToPath(m_displayName) : m_relativeFileName));
    if (m_thumbnail)
        PutChildProperties(node, L"Thumbnail", *m_thumbnail);
    return true;
}

bool CFillBitmapThumbnail::SetProperties(IClassProperty* node)
{
    std::wstring absolute, relative;
    PropReadStringOrEmpty(node, L"AbsoluteFileName", absolute);
    PropReadStringOrEmpty(node, L"RelativeFileName", relative);
    m_absoluteFileName = OCToPath(absolute);
    m_relativeFileName = OCToPath(relative);
    m_displayName = relative;
    std::shared_ptr<const CLtBitmap> thumbnail;
    if (!m_suppressThumbnail)
        if (IClassProperty* child = node->GetChild(L"Thumbnail")) {
            auto bitmap = std::make_shared<CLtBitmap>();
            if (!bitmap->SetProperties(child))
                return false;
            thumbnail = std::move(bitmap);
        }
    UseThumbnail(std::move(thumbnail));
    return true;
}

bool SaveThumbnail(const std::filesystem::path& file, const CFillBitmapThumbnail& fill)
{
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    auto session = OCClassPropertySession::Create();
    if (!session->GetFork(L"document", true)->WriteObject(fill.GetRuntimeClassName(), &fill))
        return false;
    OCCompressionArchive archive;
    if (!archive.CreateArchive(file))
        return false;
    const bool written = XMLSaveAllUsedForksToArchive(session.get(), archive) > 0;
    return archive.CloseArchive(!written) && written;
}

bool LoadThumbnail(const std::filesystem::path& file, CFillBitmapThumbnail& fill, bool suppressThumbnail)
{
    fill.SetSuppressThumbnail(suppressThumbnail);
    OCCompressionArchive archive;
    if (!archive.OpenArchive(file))
        return LoadPlainThumbnail(file, fill, suppressThumbnail);
    auto session = OCClassPropertySession::Create();
    bool read = false;
    if (XMLLoadAllForksFromArchive(session.get(), archive) >= 0)
        if (IClassProperty* document = session->GetFork(L"document", false))
            read = document->ReadExistingObject(&fill, fill.GetRuntimeClassName());
    archive.CloseArchive();
    return read;
}
