#pragma once
// The empty fill: nothing is painted.

#include "platform/graphics/CFill.h"

namespace OrvelGDI {

class CFillNone : public CFill {
    VT_DECLARE_SERIAL(CFillNone)
public:
    CFillNone() = default;
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CFillNone>(*this); }
    bool IsNone() const override { return true; }

protected:
    bool EqualValue(const CFill&) const override { return true; }
    size_t ValueHash() const override { return 0; }
};

} // namespace OrvelGDI
