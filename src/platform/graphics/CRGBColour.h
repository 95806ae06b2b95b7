#pragma once
// A colour given by its red, green and blue bytes.

#include "platform/graphics/CColour.h"

namespace OrvelGDI {

class CRGBColour : public CColour {
    VT_DECLARE_SERIAL(CRGBColour)
public:
    explicit CRGBColour(COLORREF rgb = 0, std::wstring name = {}, short tint = 0, uint8_t alpha = 255);

    std::unique_ptr<CColour> Clone() const override { return std::make_unique<CRGBColour>(*this); }
    COLORREF GetUntintedRGB() const override { return m_rgb; }
    void SetRGB(COLORREF rgb) { m_rgb = rgb & 0xFFFFFFu; }
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool EqualValue(const CColour& other) const override;
    size_t ValueHash() const override { return m_rgb; }

private:
    COLORREF m_rgb;
};

} // namespace OrvelGDI
