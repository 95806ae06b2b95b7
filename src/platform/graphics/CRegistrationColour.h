#pragma once
// The registration colour: every ink at full strength, printed on every plate.

#include "platform/graphics/CColour.h"

namespace OrvelGDI {

class CRegistrationColour : public CColour {
    VT_DECLARE_SERIAL(CRegistrationColour)
public:
    explicit CRegistrationColour(std::wstring name = L"Registration") : CColour(std::move(name), 0, 255) {}

    std::unique_ptr<CColour> Clone() const override { return std::make_unique<CRegistrationColour>(*this); }
    COLORREF GetUntintedRGB() const override { return 0; }
    KYMC GetUntintedKYMC() const override { return 0xFFFFFFFFu; }
    bool IsCMYKPreferred() const override { return true; }

protected:
    bool EqualValue(const CColour&) const override { return true; }
    size_t ValueHash() const override { return 0; }
};

} // namespace OrvelGDI
