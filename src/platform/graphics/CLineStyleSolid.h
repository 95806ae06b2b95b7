#pragma once
// A continuous line of a width.

#include "platform/graphics/CLineStyle.h"

namespace OrvelGDI {

class CLineStyleSolid : public CLineStyle {
    VT_DECLARE_SERIAL(CLineStyleSolid)
public:
    explicit CLineStyleSolid(double width = 750) : CLineStyle(width) {}
    std::unique_ptr<CLineStyle> Clone() const override { return std::make_unique<CLineStyleSolid>(*this); }
};

} // namespace OrvelGDI
