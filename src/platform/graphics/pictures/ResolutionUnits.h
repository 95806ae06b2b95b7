#pragma once
// Resolutions stored per metre (PNG, BMP) as dots per inch.

#include <cmath>

namespace OrvelGDI {

// Per-metre counts are whole numbers, so 150 dpi comes back as 150.0124:
// values that close to a whole number of dots per inch are snapped to it.
inline double DpiFromPerMeter(double perMeter)
{
    const double dpi = perMeter * 0.0254;
    const double whole = std::round(dpi);
    return std::fabs(dpi - whole) < 0.05 ? whole : dpi;
}

} // namespace OrvelGDI
