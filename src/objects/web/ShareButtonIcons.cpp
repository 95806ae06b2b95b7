#include "objects/web/ShareButtonIcons.h"

#include "platform/common/OCAppPaths.h"
#include "platform/graphics/pictures/PictureCodecs.h"

#include <filesystem>

using namespace OrvelGDI;

Kernel::CPtr<CLtBitmap> ShareButtonIcons::Read(const char* size)
{
    ++m_loads;
    const std::filesystem::path data = OCAppPaths::GetDataFolder();
    if (data.empty())
        return {};
    const std::filesystem::path file = data / "bitmaps" / "SocialMedia" / size / m_fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    try {
        return Kernel::CPtr<CLtBitmap>(new CLtBitmap(PictureCodecs::ReadFile(file)));
    } catch (const std::exception&) {
        return {};
    }
}

void ShareButtonIcons::Load()
{
    std::call_once(m_smallOnce, [this] { m_small = Read("16x16"); });
    std::call_once(m_largeOnce, [this] { m_large = Read("32x32"); });
}

std::wstring ShareButtonIcons::LinkTemplate(const std::wstring& address, const std::wstring& tip)
{
    return L"<a href=\"" + address + L"\"><img width=\"%d\" height=\"%d\" src=\"%s\" border=\"0\" title=\"" + tip +
           L"\" alt=\"" + tip + L"\"></a>";
}
