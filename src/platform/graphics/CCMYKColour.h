#pragma once
// A process colour given by its packed ink values.

#include "platform/graphics/CColour.h"

namespace OrvelGDI {

class CCMYKColour : public CColour {
    VT_DECLARE_SERIAL(CCMYKColour)
public:
    explicit CCMYKColour(KYMC kymc = 0, std::wstring name = {}, short tint = 0, uint8_t alpha = 255);

    std::unique_ptr<CColour> Clone() const override { return std::make_unique<CCMYKColour>(*this); }
    COLORREF GetUntintedRGB() const override { return KYMCToRGB(m_kymc); }
    KYMC GetUntintedKYMC() const override { return m_kymc; }
    bool IsCMYKPreferred() const override { return true; }
    void SetKYMC(KYMC kymc) { m_kymc = kymc; }
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;

protected:
    bool EqualValue(const CColour& other) const override;
    size_t ValueHash() const override { return m_kymc; }

private:
    KYMC m_kymc;
};

} // namespace OrvelGDI
