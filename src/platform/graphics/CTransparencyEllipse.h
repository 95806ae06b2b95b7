#pragma once
// An elliptical opacity gradient: its keys are grey levels read as opacities.

#include "platform/graphics/CFillEllipse.h"

namespace OrvelGDI {

class CTransparencyEllipse : public CFillEllipse {
    VT_DECLARE_SERIAL(CTransparencyEllipse)
public:
    CTransparencyEllipse() = default;
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CTransparencyEllipse>(*this); }
    bool IsTransparency() const override { return true; }
};

} // namespace OrvelGDI
