#pragma once
// A gradient from a centre outwards over an ellipse given by the ends of its two axes.

#include "platform/graphics/CFillGradient.h"

namespace OrvelGDI {

class CFillEllipse : public CFillGradient {
    VT_DECLARE_SERIAL(CFillEllipse)
public:
    // Centred in the default control rectangle, touching its right and top edges.
    CFillEllipse() : CFillGradient({{500, 500}, {1000, 500}, {500, 0}}) {}
    std::unique_ptr<CFill> Clone() const override { return std::make_unique<CFillEllipse>(*this); }
    void SetControls(const O2DDblPoint& centre, const O2DDblPoint& axis1, const O2DDblPoint& axis2)
    {
        SetControlPoints({centre, axis1, axis2});
    }

protected:
    cairo_pattern_t* CreateGeometry() const override;
};

} // namespace OrvelGDI
