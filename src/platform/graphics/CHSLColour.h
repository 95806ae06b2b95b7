#pragma once
// A colour given by hue (degrees), saturation and lightness (each 0 to 1).

#include "platform/graphics/CColour.h"

namespace OrvelGDI {

class CHSLColour : public CColour {
    VT_DECLARE_SERIAL(CHSLColour)
public:
    explicit CHSLColour(double hue = 0, double saturation = 0, double lightness = 0, std::wstring name = {},
                        short tint = 0, uint8_t alpha = 255);

    std::unique_ptr<CColour> Clone() const override { return std::make_unique<CHSLColour>(*this); }
    COLORREF GetUntintedRGB() const override;
    double GetHue() const { return m_hue; }
    double GetSaturation() const { return m_saturation; }
    double GetLightness() const { return m_lightness; }
    void Set(double hue, double saturation, double lightness);
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    // Hue, saturation and lightness of an RGB value (hue 0 for greys).
    static CHSLColour FromRGB(COLORREF rgb);

protected:
    bool EqualValue(const CColour& other) const override;
    size_t ValueHash() const override;

private:
    double m_hue;
    double m_saturation;
    double m_lightness;
};

} // namespace OrvelGDI
