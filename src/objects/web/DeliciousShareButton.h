#pragma once
// The share button of the Delicious bookmarking service: its link template
// (built once per button, from the service host setting), its name and its
// stock icons, shared by every button of the kind.
#include "web/objects/social/SocialNetworkingButton.h"

class DeliciousShareButton : public SocialNetworkingButton {
    VT_DECLARE_SERIAL(DeliciousShareButton)

public:
    DeliciousShareButton();
    // The settings of the source; the template is built anew when asked.
    DeliciousShareButton(const DeliciousShareButton& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<DeliciousShareButton>(*this); }
    void CopyShareButtonFrom(const DeliciousShareButton& other) { CopyButtonSettings(other); }

    std::wstring GetLinkTemplate() const override;
    std::wstring GetServiceName() const override;
    Kernel::CPtr<OrvelGDI::CLtBitmap> GetStockBitmap() const override;

    // How many times the stock icons were read from the icon folder (once per size).
    static int GetIconLoadCount();

private:
    mutable std::wstring m_linkTemplate;
};
