#pragma once
// Brightness and contrast, each -100..100 (0 changes nothing).

#include <cstdint>

#include "platform/raster/CFilterParams.h"

class CBrightnessContrastParams : public CFilterParams {
    VT_DECLARE_SERIAL(CBrightnessContrastParams)

public:
    CBrightnessContrastParams(int brightness = 0, int contrast = 0, int reserved = 0);

    int GetBrightness() const { return m_brightness; }
    int GetContrast() const { return m_contrast; }

    int GetType() const override { return kBrightnessContrast; }
    std::unique_ptr<CFilterParams> Clone() const override { return std::make_unique<CBrightnessContrastParams>(*this); }
    bool IsIdentity() const override { return m_brightness == 0 && m_contrast == 0; }
    bool Apply(Kernel::CBaseBitmap& bitmap) const override;
    void Serialize(CArchive& ar) override;

    // The value a channel level becomes.
    uint8_t Map(uint8_t level) const;

private:
    int32_t m_brightness;
    int32_t m_contrast;
    int32_t m_reserved;
};
