#pragma once
// Hue (-180..180 degrees), saturation and lightness (-100..100) in HSL.

#include <cstdint>

#include "platform/raster/CFilterParams.h"

class CHueSaturationParams : public CFilterParams {
    VT_DECLARE_SERIAL(CHueSaturationParams)

public:
    CHueSaturationParams(int hue = 0, int saturation = 0, int lightness = 0);

    int GetHue() const { return m_hue; }
    int GetSaturation() const { return m_saturation; }
    int GetLightness() const { return m_lightness; }

    int GetType() const override { return kHueSaturation; }
    std::unique_ptr<CFilterParams> Clone() const override { return std::make_unique<CHueSaturationParams>(*this); }
    bool IsIdentity() const override { return m_hue == 0 && m_saturation == 0 && m_lightness == 0; }
    bool Apply(Kernel::CBaseBitmap& bitmap) const override;
    void Serialize(CArchive& ar) override;

    // The adjusted colour of straight red, green and blue.
    void Map(uint8_t& r, uint8_t& g, uint8_t& b) const;

private:
    int32_t m_hue;
    int32_t m_saturation;
    int32_t m_lightness;
};
