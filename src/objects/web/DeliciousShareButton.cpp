#include "objects/web/DeliciousShareButton.h"

#include "document/core/AppSettingsSource.h"
#include "objects/web/ShareButtonIcons.h"
#include "platform/common/OCResString.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(DeliciousShareButton, SocialNetworkingButton, VERSIONABLE_SCHEMA | 10)

namespace {

ShareButtonIcons& DeliciousIcons()
{
    static ShareButtonIcons icons("Delicious share button.png");
    return icons;
}

} // namespace

DeliciousShareButton::DeliciousShareButton()
{
    DeliciousIcons().Load();
}

DeliciousShareButton::DeliciousShareButton(const DeliciousShareButton& other) : SocialNetworkingButton()
{
    DeliciousIcons().Load();
    CopyShareButtonFrom(other);
}

int DeliciousShareButton::GetIconLoadCount()
{
    return DeliciousIcons().GetLoadCount();
}

std::wstring DeliciousShareButton::GetLinkTemplate() const
{
    if (m_linkTemplate.empty())
        m_linkTemplate = ShareButtonIcons::LinkTemplate(
            L"https://" + GetAppSettingString(L"Delicious Share Host", L"delicious.com") +
                L"/login?url=%s&jump=close&next=save",
            OCResString::TextOr(7260, L"Share on Delicious"));
    return m_linkTemplate;
}

std::wstring DeliciousShareButton::GetServiceName() const
{
    return OCResString::TextOr(7283, L"Delicious");
}

Kernel::CPtr<CLtBitmap> DeliciousShareButton::GetStockBitmap() const
{
    return DeliciousIcons().Get(GetImageSize());
}
