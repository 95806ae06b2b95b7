#pragma once
// A conical opacity gradient: its keys are grey levels read as opacities.

#include "platform/graphics/CFillConical.h"

namespace OrvelGDI {

class CTransparencyConical : public CFillConical {
    VT_DECLARE_SERIAL(CTransparencyConical)
public:
    CTransparencyConical() = default;
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CTransparencyConical>(*this); }
    bool IsTransparency() const override { return true; }
};

} // namespace OrvelGDI
