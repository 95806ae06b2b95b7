#include "platform/raster/effects/EffectGradient.h"

#include <algorithm>
#include <cmath>

void EffectGradient::At(double t, uint8_t out[4]) const
{
    if (stops.empty()) {
        std::fill(out, out + 4, uint8_t(0));
        return;
    }
    t = t > 0 ? std::min(t, 1.0) : 0.0;
    auto next = std::find_if(stops.begin(), stops.end(), [t](const Stop& s) { return s.position > t; });
    const Stop& b = next == stops.end() ? stops.back() : *next;
    const Stop& a = next == stops.begin() ? stops.front() : *(next - 1);
    const double span = b.position - a.position;
    const double f = span > 0 ? (t - a.position) / span : 0;
    const double alpha = (a.alpha + (b.alpha - a.alpha) * f) / 255.0;
    for (int c = 0; c < 3; ++c) {
        const double ca = (a.colour >> (8 * c)) & 0xFF, cb = (b.colour >> (8 * c)) & 0xFF;
        out[c] = uint8_t(std::lround((ca + (cb - ca) * f) * alpha));
    }
    out[3] = uint8_t(std::lround(alpha * 255));
}

void EffectGradient::Normalise()
{
    for (Stop& s : stops) {
        s.position = s.position > 0 ? std::min(s.position, 1.0) : 0.0;
        s.alpha = std::clamp(s.alpha, 0, 255);
        s.colour &= 0x00FFFFFF;
    }
    std::stable_sort(stops.begin(), stops.end(), [](const Stop& x, const Stop& y) { return x.position < y.position; });
    if (!std::isfinite(angle))
        angle = 0;
}
