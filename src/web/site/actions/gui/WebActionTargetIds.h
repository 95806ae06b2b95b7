#pragma once
// The HTML ids the slider and panel dialogs offer: the sliders and the
// floating panels of the edited object's spread, collected by the caller.
#include <string>
#include <vector>

struct WebActionTargetIds {
    std::vector<std::wstring> sliders;
    std::vector<std::wstring> panels;
};
