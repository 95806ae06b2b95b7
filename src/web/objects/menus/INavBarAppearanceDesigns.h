#pragma once
// The designs of a navigation bar's appearance options. The appearance
// options class implements this beside the menus' IMenuGraphicalOptions, so
// that visits reach its designs from either.
#include "web/objects/menus/HeldDesign.h"

class INavBarAppearanceDesigns {
public:
    enum Which : int {
        BACKGROUND,
        SECOND_BACKGROUND,
        SINGLE_BUTTON,
        FIRST_BUTTON,
        MIDDLE_BUTTON,
        LAST_BUTTON,
        SEPARATOR,
    };

    virtual ~INavBarAppearanceDesigns() = default;
    // Empty when that design is not set.
    virtual HeldDesign GetAppearanceDesign(Which which) const = 0;
};
