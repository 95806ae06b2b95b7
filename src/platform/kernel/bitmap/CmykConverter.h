#pragma once
// Conversion between colour values (red in the low byte) and packed inks
// (cyan in the most significant byte, then magenta, yellow, black).

#include <cstdint>

namespace Kernel {

class CmykConverter {
public:
    virtual ~CmykConverter() = default;
    virtual uint32_t ToInk(uint32_t colour) const;
    // The colour of the inks; its top byte is 0.
    virtual uint32_t ToColour(uint32_t ink) const;

    // The plain conversion without a colour profile, shared by every bitmap
    // that has no converter of its own.
    static const CmykConverter& Default();
};

} // namespace Kernel
