#pragma once
// The share button of the Digg news service: its link template, name and
// stock icons, shared by every button of the kind.
#include "web/objects/social/SocialNetworkingButton.h"

class DiggShareButton : public SocialNetworkingButton {
    VT_DECLARE_SERIAL(DiggShareButton)

public:
    DiggShareButton();
    // The settings of the source; the template is built anew when asked.
    DiggShareButton(const DiggShareButton& other);

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<DiggShareButton>(*this); }
    void InitFrom(const DiggShareButton& other) { CopyButtonSettings(other); }

    std::wstring GetLinkTemplate() const override;
    std::wstring GetServiceName() const override;
    Kernel::CPtr<OrvelGDI::CLtBitmap> GetStockBitmap() const override;

private:
    mutable std::wstring m_linkTemplate;
};
