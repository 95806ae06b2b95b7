#pragma once
// The share button of the Delicious bookmarking service.
#include "objects/web/ServiceShareButton.h"

class DeliciousShareButton : public ServiceShareButton {
    VT_DECLARE_SERIAL(DeliciousShareButton)

public:
    DeliciousShareButton();
    DeliciousShareButton(const DeliciousShareButton& other) = default;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<DeliciousShareButton>(*this); }
    void CopyShareButtonFrom(const DeliciousShareButton& other) { CopyButtonSettings(other); }
    std::wstring GetServiceName() const override;
    // How many times the stock icons were read (once per size).
    static int GetIconLoadCount();

protected:
    std::wstring GetServiceAddress() const override;
    std::wstring GetTip() const override;
};
