#pragma once
// A navigation bar's snapshot. The bar builds its items afresh whenever the
// site changes, deleting those it had: once that has happened, the items the
// snapshot holds are gone, so only the bar itself goes back and it builds its
// items again where it stands.
#include "objects/ObjectPosition.h"

#include <cstdint>

class NavBarObject;

class NavBarObjectPosition : public ObjectPosition {
public:
    NavBarObjectPosition(NavBarObject* bar, bool withAppearance);

    void Apply(bool refresh) override;

private:
    NavBarObject* m_bar;
    uint32_t m_contentGeneration;
};
