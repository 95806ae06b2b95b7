#pragma once
// A colour with no value of its own: it shows the colour it refers to (a
// colour-scheme slot, for instance). Derived classes say what that is.

#include "platform/graphics/CColour.h"

namespace OrvelGDI {

class CRefColour : public CColour {
    VT_DECLARE_DYNAMIC(CRefColour)
public:
    // The colour referred to, or null when the reference is broken.
    virtual const CColour* GetColour() const = 0;

    // The referred colour's tinted value; white when the reference is broken.
    COLORREF GetUntintedRGB() const override;
    KYMC GetUntintedKYMC() const override;
    bool IsCMYKPreferred() const override;
    // A free-standing copy of the referred colour carrying this colour's tint.
    std::unique_ptr<CColour> CloneGDI() const override;

protected:
    CRefColour(std::wstring name = {}, short tint = 0) : CColour(std::move(name), tint, 255) {}
    CRefColour(const CRefColour&) = default;
    // Two references are equal when they show equal colours.
    bool EqualValue(const CColour& other) const override;
    size_t ValueHash() const override { return GetUntintedRGB(); }
};

} // namespace OrvelGDI
