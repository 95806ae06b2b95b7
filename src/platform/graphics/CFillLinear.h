#pragma once
// A gradient along the line from a start point to an end point.

#include "platform/graphics/CFillGradient.h"

namespace OrvelGDI {

class CFillLinear : public CFillGradient {
    VT_DECLARE_SERIAL(CFillLinear)
public:
    // Left to right across the default control rectangle.
    CFillLinear() : CFillGradient({{0, 500}, {1000, 500}}) {}
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CFillLinear>(*this); }
    void SetControls(const O2DDblPoint& start, const O2DDblPoint& end) { SetControlPoints({start, end}); }

protected:
    cairo_pattern_t* CreateGeometry() const override;
};

} // namespace OrvelGDI
