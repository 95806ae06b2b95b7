#pragma once
// The hidden browser window a preview is rendered in, placed off-screen.
#include "app/preview/PreviewPixels.h"

#include <filesystem>

class IPreviewBrowser {
public:
    virtual ~IPreviewBrowser() = default;
    // A new window of that pixel size, out of sight; false when it cannot be made.
    virtual bool Create(int width, int height) = 0;
    virtual void Destroy() = 0;
    // Loads the page with the scroll bars hidden.
    virtual void Navigate(const std::filesystem::path& page) = 0;
    virtual bool IsLoaded() const = 0;
    // Draws the window into `into` (sized already); false when the control refused.
    virtual bool Capture(PreviewPixels& into) = 0;
    // The generator's tick: OnTimer of the generator after `ms` milliseconds, repeating.
    virtual void StartTimer(int ms) = 0;
    virtual void StopTimer() = 0;
};
