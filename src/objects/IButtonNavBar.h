#pragma once
// What visits need of a button navigation bar: its appearance options and
// its slider-control options, each null when absent and create is false.
// The bar may override these with its own option classes as return types.
class IMenuGraphicalOptions;
class ISliderControlDesigns;

class IButtonNavBar {
public:
    virtual ~IButtonNavBar() = default;
    virtual IMenuGraphicalOptions* GetAppearanceOptions(bool create) = 0;
    virtual ISliderControlDesigns* GetSliderOptions(bool create) = 0;
};
