#include "objects/web/DeliciousShareButton.h"

#include "document/core/AppSettingsSource.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"

#include <filesystem>
#include <mutex>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(DeliciousShareButton, SocialNetworkingButton, VERSIONABLE_SCHEMA | 10)

namespace {

struct Icons {
    std::once_flag small, large;
    Kernel::CPtr<CLtBitmap> icon16, icon32;
    int loads = 0;
};

Icons& GetIcons()
{
    static Icons icons;
    return icons;
}

// A stock icon of the program's data folder; none when it is not installed.
Kernel::CPtr<CLtBitmap> LoadIcon(const char* size)
{
    ++GetIcons().loads;
    const std::filesystem::path data = OCAppPaths::GetDataFolder();
    if (data.empty())
        return {};
    const std::filesystem::path file = data / "bitmaps" / "SocialMedia" / size / "Delicious share button.png";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return {};
    try {
        return Kernel::CPtr<CLtBitmap>(new CLtBitmap(PictureCodecs::ReadFile(file)));
    } catch (const std::exception&) {
        return {};
    }
}

void LoadIcons()
{
    Icons& icons = GetIcons();
    std::call_once(icons.small, [&] { icons.icon16 = LoadIcon("16x16"); });
    std::call_once(icons.large, [&] { icons.icon32 = LoadIcon("32x32"); });
}

} // namespace

DeliciousShareButton::DeliciousShareButton()
{
    LoadIcons();
}

DeliciousShareButton::DeliciousShareButton(const DeliciousShareButton& other) : SocialNetworkingButton()
{
    LoadIcons();
    CopyShareButtonFrom(other);
}

int DeliciousShareButton::GetIconLoadCount()
{
    return GetIcons().loads;
}

std::wstring DeliciousShareButton::GetLinkTemplate() const
{
    if (m_linkTemplate.empty()) {
        const std::wstring tip = OCResString::TextOr(7260, L"Share on Delicious");
        const std::wstring host = GetAppSettingString(L"Delicious Share Host", L"delicious.com");
        m_linkTemplate = L"<a href=\"https://" + host + L"/login?url=%s&jump=close&next=save\">" +
                         L"<img width=\"%d\" height=\"%d\" src=\"%s\" border=\"0\" title=\"" + tip + L"\" alt=\"" +
                         tip + L"\"></a>";
    }
    return m_linkTemplate;
}

std::wstring DeliciousShareButton::GetServiceName() const
{
    return OCResString::TextOr(7283, L"Delicious");
}

Kernel::CPtr<CLtBitmap> DeliciousShareButton::GetStockBitmap() const
{
    const Icons& icons = GetIcons();
    return GetImageSize() == kSmall ? icons.icon16 : icons.icon32;
}
