#include "objects/web/DeliciousShareButton.h"

#include "document/core/AppSettingsSource.h"
#include "platform/common/OCResString.h"

VT_IMPLEMENT_SERIAL(DeliciousShareButton, SocialNetworkingButton, VERSIONABLE_SCHEMA | 10)

namespace {

ShareButtonIcons& DeliciousIcons()
{
    static ShareButtonIcons icons("Delicious share button.png");
    return icons;
}

} // namespace

DeliciousShareButton::DeliciousShareButton() : ServiceShareButton(DeliciousIcons()) {}

int DeliciousShareButton::GetIconLoadCount()
{
    return DeliciousIcons().GetLoadCount();
}

std::wstring DeliciousShareButton::GetServiceAddress() const
{
    return L"https://" + GetAppSettingString(L"Delicious Share Host", L"delicious.com") +
           L"/login?url=%s&jump=close&next=save";
}

std::wstring DeliciousShareButton::GetTip() const
{
    return OCResString::TextOr(7260, L"Share on Delicious");
}

std::wstring DeliciousShareButton::GetServiceName() const
{
    return OCResString::TextOr(7283, L"Delicious");
}
