#pragma once
// No line.

#include "platform/graphics/CLineStyle.h"

namespace OrvelGDI {

class CLineStyleNone : public CLineStyle {
    VT_DECLARE_SERIAL(CLineStyleNone)
public:
    CLineStyleNone() = default;
    std::unique_ptr<CLineStyle> Clone() const override { return std::make_unique<CLineStyleNone>(*this); }
    bool IsNone() const override { return true; }
};

} // namespace OrvelGDI
