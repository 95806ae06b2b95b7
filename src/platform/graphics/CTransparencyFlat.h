#pragma once
// One opacity for everything: a solid transparency of a grey level (255 opaque).

#include "platform/graphics/CFillSolid.h"

namespace OrvelGDI {

class CTransparencyFlat : public CFillSolid {
    VT_DECLARE_SERIAL(CTransparencyFlat)
public:
    explicit CTransparencyFlat(uint8_t level = 255);
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CTransparencyFlat>(*this); }
    bool IsTransparency() const override { return true; }
    // The opacity as a grey level, 0 (invisible) to 255 (opaque).
    uint8_t GetLevel() const;
};

} // namespace OrvelGDI
