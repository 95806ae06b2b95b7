#include "app/commandbars/CommandBarRules.h"

namespace CommandBarRules {

int GetToolbarIconSize(int setting, int desktopWidth, int desktopHeight, int dpiX, int dpiY)
{
    switch (setting) {
    case 1:
        return 18;
    case 2:
        return 24;
    case 3: {
        int size = 16;
        if (desktopWidth >= 1280 || desktopHeight >= 1280)
            size = 18;
        if (dpiX >= 120 || dpiY >= 120)
            size = 24;
        return size;
    }
    default:
        return 16;
    }
}

Hidden IsControlHidden(unsigned commandId, const std::wstring& caption, const Installation& installation)
{
    switch (commandId) {
    case 40416: // edit in the photo editor
        return installation.glimmoraType == 0 ? Hidden::Yes : Hidden::No;
    case 41456: // smart object tool
        return installation.smartObjectType == 0 ? Hidden::Yes : Hidden::No;
    case 40352:
    case 40353:
    case 41020: // the e-commerce merge commands
        return installation.ecommEnableType == 0 ? Hidden::Yes : Hidden::No;
    case 40868: // insert from the resource disc
        return installation.resourceImages.empty() ? Hidden::Yes : Hidden::No;
    default:
        break;
    }
    if (caption == L"&E-Commerce")
        return installation.ecommEnableType == 0 ? Hidden::Yes : Hidden::No;
    return Hidden::AskToolkit;
}

} // namespace CommandBarRules
