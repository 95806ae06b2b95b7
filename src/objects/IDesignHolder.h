#pragma once
// An object that holds one design by reference: a button its button design,
// a separator its separator design, a web panel its background design.
// Visits with VISIT_DESIGNS reach the design through this.
#include "web/objects/menus/HeldDesign.h"

class IDesignHolder {
public:
    virtual ~IDesignHolder() = default;
    // Empty when no design is set.
    virtual HeldDesign GetHeldDesign() const = 0;
};
