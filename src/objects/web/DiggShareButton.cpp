#include "objects/web/DiggShareButton.h"

#include "document/core/AppSettingsSource.h"
#include "platform/common/OCResString.h"

VT_IMPLEMENT_SERIAL(DiggShareButton, SocialNetworkingButton, VERSIONABLE_SCHEMA | 10)

DiggShareButton::DiggShareButton() : ServiceShareButton([]() -> ShareButtonIcons& {
    static ShareButtonIcons icons("Digg share button.png");
    return icons;
}())
{
}

std::wstring DiggShareButton::GetServiceAddress() const
{
    return L"http://" + GetAppSettingString(L"Digg Share Host", L"digg.com") + L"/submit?url=%s";
}

std::wstring DiggShareButton::GetTip() const
{
    return OCResString::TextOr(7261, L"Share on Digg");
}

std::wstring DiggShareButton::GetServiceName() const
{
    return OCResString::TextOr(7284, L"Digg");
}
