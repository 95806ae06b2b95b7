#pragma once
// Small decisions of the command bars that depend on settings and the screen.
#include <string>

class OCRegistry;

namespace CommandBarRules {

// The side of the square tool-bar icons for the "UI Icon Size" setting
// (0: 16, 1: 18, 2: 24, 3: automatic from the desktop and its resolution).
int GetToolbarIconSize(int setting, int desktopWidth, int desktopHeight, int dpiX, int dpiY);

// What decides whether optional controls show.
struct Installation {
    int glimmoraType = 1;
    int smartObjectType = 1;
    int ecommEnableType = 1;
    // "Directories"/"ResourceImages" of the installation.
    std::wstring resourceImages;
};

enum class Hidden { Yes, No, AskToolkit };
// Whether a control, by command id and caption, is hidden; the frame
// answers only for the optional features and leaves the rest alone.
Hidden IsControlHidden(unsigned commandId, const std::wstring& caption, const Installation& installation);

} // namespace CommandBarRules
