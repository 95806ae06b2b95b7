#pragma once
// No transparency: what it applies to stays fully opaque.

#include "platform/graphics/CFillNone.h"

namespace OrvelGDI {

class CTransparencyNone : public CFillNone {
    VT_DECLARE_SERIAL(CTransparencyNone)
public:
    CTransparencyNone() = default;
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CTransparencyNone>(*this); }
    bool IsTransparency() const override { return true; }
};

} // namespace OrvelGDI
