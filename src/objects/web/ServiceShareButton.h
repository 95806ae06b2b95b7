#pragma once
// What the share buttons of the outside services have in common: stock icons
// shared by every button of the service, and a link template built once per
// button from the service's address and tip.
#include "objects/web/ShareButtonIcons.h"
#include "web/objects/social/SocialNetworkingButton.h"

class ServiceShareButton : public SocialNetworkingButton {
public:
    std::wstring GetLinkTemplate() const override;
    Kernel::CPtr<OrvelGDI::CLtBitmap> GetStockBitmap() const override { return m_icons->Get(GetImageSize()); }

protected:
    explicit ServiceShareButton(ShareButtonIcons& icons) : m_icons(&icons) { icons.Load(); }
    // The settings of the source; the template is built anew when asked.
    ServiceShareButton(const ServiceShareButton& other) : SocialNetworkingButton(), m_icons(other.m_icons)
    {
        CopyButtonSettings(other);
    }
    // The service's submission address with "%s" for the shared address, and its tip.
    virtual std::wstring GetServiceAddress() const = 0;
    virtual std::wstring GetTip() const = 0;

private:
    ShareButtonIcons* m_icons;
    mutable std::wstring m_linkTemplate;
};
