#pragma once
// A linear opacity gradient: its keys are grey levels read as opacities.

#include "platform/graphics/CFillLinear.h"

namespace OrvelGDI {

class CTransparencyLinear : public CFillLinear {
    VT_DECLARE_SERIAL(CTransparencyLinear)
public:
    CTransparencyLinear() = default;
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CTransparencyLinear>(*this); }
    bool IsTransparency() const override { return true; }
};

} // namespace OrvelGDI
