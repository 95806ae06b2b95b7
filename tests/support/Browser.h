#pragma once
// Headless Chromium, for tests that compare what a browser shows with what
// the program draws.

#include <filesystem>

namespace vt::test {

// The installed Chromium, or an empty path.
std::filesystem::path FindChromium();

// A screenshot of `page` at width × height CSS pixels, one device pixel
// each, in sRGB; false when the browser fails or writes nothing.
bool BrowserScreenshot(const std::filesystem::path& chromium, const std::filesystem::path& page, int width,
                       int height, const std::filesystem::path& shot);

} // namespace vt::test
