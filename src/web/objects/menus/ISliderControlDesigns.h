#pragma once
// The designs of a button bar's slider-control options: the background and
// one design per slider button.
#include "web/objects/menus/HeldDesign.h"

class ISliderControlDesigns {
public:
    virtual ~ISliderControlDesigns() = default;
    // Each empty when not set.
    virtual HeldDesign GetSliderBackgroundDesign() const = 0;
    virtual int GetSliderButtonCount() const = 0;
    virtual HeldDesign GetSliderButtonDesign(int index) const = 0;
};
