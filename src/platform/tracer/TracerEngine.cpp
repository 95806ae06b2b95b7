#include "platform/tracer/TracerEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <potracelib.h>

#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/kernel/bitmap/PixelIteratorDispatch.h"

namespace {

constexpr int kBitsPerWord = int(sizeof(unsigned long) * 8);

inline bool IsDark(uint32_t colour)
{
    const uint32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    return r * 299 + g * 587 + b * 114 < 128 * 1000;
}

struct ParamsDeleter {
    void operator()(potrace_param_t* p) const { potrace_param_free(p); }
};
struct StateDeleter {
    void operator()(potrace_state_t* s) const { potrace_state_free(s); }
};

CPoint ToPoint(const potrace_dpoint_t& p, const O2DLtBase* map)
{
    double x = p.x, y = p.y;
    if (map)
        map->ApplyTo(x, y);
    constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    return CPoint(int32_t(std::lround(std::clamp(x, lo, hi))), int32_t(std::lround(std::clamp(y, lo, hi))));
}

} // namespace

bool TracerEngine::Initialise(const Kernel::CBaseBitmap& mask, const uint32_t* palette, int paletteSize)
{
    m_width = m_height = m_wordsPerLine = 0;
    m_words.clear();
    if (mask.IsEmpty())
        return false;
    const int w = mask.GetWidth(), h = mask.GetHeight();
    const int wpl = (w + kBitsPerWord - 1) / kBitsPerWord;
    std::vector<unsigned long> words(size_t(wpl) * h, 0);
    const bool isPalette = mask.GetIteratorType() >= 2 && mask.GetIteratorType() <= 5;
    const bool ok = Kernel::WithPixelIterator(mask, false, true, [&](auto& it) {
        it.Begin();
        for (int y = 0; y < it.ClipHeight(); ++y) {
            unsigned long* line = &words[size_t(y) * wpl];
            for (int x = 0; x < it.ClipWidth(); ++x) {
                uint32_t colour;
                if (isPalette && palette) {
                    const uint32_t index = uint32_t(it.GetRaw());
                    colour = int(index) < paletteSize ? palette[index] : 0x00FFFFFF;
                } else {
                    colour = uint32_t(it.GetColour());
                }
                if (IsDark(colour))
                    line[x / kBitsPerWord] |= 1UL << (kBitsPerWord - 1 - x % kBitsPerWord);
                it.Step();
            }
            it.NextRow();
        }
        return true;
    });
    if (!ok)
        return false;
    m_width = w;
    m_height = h;
    m_wordsPerLine = wpl;
    m_words = std::move(words);
    return true;
}

bool TracerEngine::QuickTrace(O2DPolyCurve& out, const O2DLtBase* map) const
{
    return QuickTrace(out, map, Options{});
}

bool TracerEngine::QuickTrace(O2DPolyCurve& out, const O2DLtBase* map, const Options& options) const
{
    if (!IsInitialised())
        return false;
    std::unique_ptr<potrace_param_t, ParamsDeleter> params(potrace_param_default());
    if (!params)
        return false;
    params->turdsize = std::max(0, options.speckle);
    params->alphamax = std::max(0.0, options.cornerThreshold);
    params->opticurve = options.optimiseTolerance > 0;
    params->opttolerance = std::max(0.0, options.optimiseTolerance);
    // potrace's line y is the mask's row y, so its coordinates are the mask's own (y downwards).
    potrace_bitmap_t bm;
    bm.w = m_width;
    bm.h = m_height;
    bm.dy = m_wordsPerLine;
    bm.map = const_cast<potrace_word*>(m_words.data());
    std::unique_ptr<potrace_state_t, StateDeleter> state(potrace_trace(params.get(), &bm));
    if (!state || state->status != POTRACE_STATUS_OK)
        return false;
    for (const potrace_path_t* path = state->plist; path; path = path->next) {
        const potrace_curve_t& c = path->curve;
        if (c.n <= 0)
            continue;
        O2DCurve& curve = out.AddNew();
        curve.StartCurve(ToPoint(c.c[c.n - 1][2], map));
        for (int i = 0; i < c.n; ++i) {
            if (c.tag[i] == POTRACE_CORNER) {
                curve.AddLine(ToPoint(c.c[i][1], map));
                curve.AddLine(ToPoint(c.c[i][2], map));
            } else {
                curve.AddCubic(ToPoint(c.c[i][0], map), ToPoint(c.c[i][1], map), ToPoint(c.c[i][2], map),
                               O2DCurve::kSmooth);
            }
        }
        curve.AddClose();
    }
    return true;
}

bool TracerEngine::QuickTrace(O2DPolyPolygon& out, const O2DLtBase* map, double tolerance) const
{
    O2DPolyCurve curves;
    if (!QuickTrace(curves, map))
        return false;
    O2DPolyPolygon polygons;
    curves.ExpandAdaptive(polygons, tolerance);
    out.Append(polygons);
    return true;
}
