#include "objects/web/DiggShareButton.h"

#include "document/core/AppSettingsSource.h"
#include "objects/web/ShareButtonIcons.h"
#include "platform/common/OCResString.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(DiggShareButton, SocialNetworkingButton, VERSIONABLE_SCHEMA | 10)

namespace {

ShareButtonIcons& DiggIcons()
{
    static ShareButtonIcons icons("Digg share button.png");
    return icons;
}

} // namespace

DiggShareButton::DiggShareButton()
{
    DiggIcons().Load();
}

DiggShareButton::DiggShareButton(const DiggShareButton& other) : SocialNetworkingButton()
{
    DiggIcons().Load();
    InitFrom(other);
}

std::wstring DiggShareButton::GetLinkTemplate() const
{
    if (m_linkTemplate.empty())
        m_linkTemplate = ShareButtonIcons::LinkTemplate(
            L"http://" + GetAppSettingString(L"Digg Share Host", L"digg.com") + L"/submit?url=%s",
            OCResString::TextOr(7261, L"Share on Digg"));
    return m_linkTemplate;
}

std::wstring DiggShareButton::GetServiceName() const
{
    return OCResString::TextOr(7284, L"Digg");
}

Kernel::CPtr<CLtBitmap> DiggShareButton::GetStockBitmap() const
{
    return DiggIcons().Get(GetImageSize());
}
