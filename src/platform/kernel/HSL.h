#pragma once
// Conversions between RGB and hue, saturation and lightness, all in 0..1
// (hue as a fraction of a turn). Inline: filters run them once per pixel.

#include <algorithm>

namespace Kernel {

struct HSL {
    double h = 0, s = 0, l = 0;
};

inline HSL RGBToHSL(double r, double g, double b)
{
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    HSL out;
    out.l = (hi + lo) / 2;
    const double d = hi - lo;
    if (d <= 0)
        return out;
    out.s = out.l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo);
    if (hi == r)
        out.h = (g - b) / d + (g < b ? 6 : 0);
    else if (hi == g)
        out.h = (b - r) / d + 2;
    else
        out.h = (r - g) / d + 4;
    out.h /= 6;
    return out;
}

namespace detail {
inline double HueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}
} // namespace detail

inline void HSLToRGB(const HSL& c, double& r, double& g, double& b)
{
    if (c.s <= 0) {
        r = g = b = c.l;
        return;
    }
    const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s;
    const double p = 2 * c.l - q;
    r = detail::HueToChannel(p, q, c.h + 1.0 / 3);
    g = detail::HueToChannel(p, q, c.h);
    b = detail::HueToChannel(p, q, c.h - 1.0 / 3);
}

} // namespace Kernel
