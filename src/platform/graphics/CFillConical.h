#pragma once
// A gradient that sweeps round a centre, starting in the direction of a second point.

#include "platform/graphics/CFillGradient.h"

namespace OrvelGDI {

class CFillConical : public CFillGradient {
    VT_DECLARE_SERIAL(CFillConical)
public:
    CFillConical() : CFillGradient({{500, 500}, {1000, 500}}) {}
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CFillConical>(*this); }
    void SetControls(const O2DDblPoint& centre, const O2DDblPoint& direction)
    {
        SetControlPoints({centre, direction});
    }
    cairo_pattern_t* CreatePattern(const CPaintOptions& options) const override;
    bool NeedsArea() const override { return true; }

protected:
    cairo_pattern_t* CreateGeometry() const override;
};

} // namespace OrvelGDI
