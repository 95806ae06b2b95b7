#pragma once
// The share button of the Digg news service.
#include "objects/web/ServiceShareButton.h"

class DiggShareButton : public ServiceShareButton {
    VT_DECLARE_SERIAL(DiggShareButton)

public:
    DiggShareButton();
    DiggShareButton(const DiggShareButton& other) = default;

    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<DiggShareButton>(*this); }
    void InitFrom(const DiggShareButton& other) { CopyButtonSettings(other); }
    std::wstring GetServiceName() const override;

protected:
    std::wstring GetServiceAddress() const override;
    std::wstring GetTip() const override;
};
