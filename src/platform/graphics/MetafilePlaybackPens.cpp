// Pen shapes of the metafile playback: dashes, caps and joins.

#include "platform/graphics/MetafilePlayback.h"

#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace OrvelGDI {

namespace {

// The usual lengths: cosmetic pens in reference pixels (18-6, 3-3, 9-6-3-6,
// 9-3-3-3-3-3, 1-1), geometric ones in widths (3-1, 1-1, 3-1-1-1, 3-1-1-1-1-1).
std::span<const double> StandardDashes(uint8_t style, bool geometric)
{
    static constexpr double cosmetic[][6] = {{18, 6}, {3, 3}, {9, 6, 3, 6}, {9, 3, 3, 3, 3, 3}, {1, 1}};
    static constexpr double widths[][6] = {{3, 1}, {1, 1}, {3, 1, 1, 1}, {3, 1, 1, 1, 1, 1}, {1, 1}};
    static constexpr size_t counts[] = {2, 2, 4, 6, 2};
    using Pen = MetafilePlayback::Pen;
    const int row = style == Pen::kAlternate ? 4 : style >= Pen::kDash && style <= Pen::kDashDotDot ? style - 1 : -1;
    if (row < 0)
        return {};
    return {geometric ? widths[row] : cosmetic[row], counts[row]};
}

// Percent of the width, as the dashed line style keeps its lengths.
uint16_t Percent(double length, double width)
{
    const double p = std::round(length / width * 100);
    return uint16_t(std::isfinite(p) ? std::clamp(p, 0.0, 65535.0) : 0);
}

} // namespace

std::vector<double> MetafilePlayback::DashLengths(double width) const
{
    const Pen& pen = m_state.pen;
    const double referencePixel = m_reference.patternPixel * std::sqrt(std::fabs(m_scaleX * m_scaleY));
    std::vector<double> out;
    if (pen.style == Pen::kUser) {
        for (double e : pen.entries)
            out.push_back(pen.geometric ? MapLength(e) : e * referencePixel);
    } else {
        const double unit = pen.geometric ? width : referencePixel;
        for (double e : StandardDashes(pen.style, pen.geometric))
            out.push_back(e * unit);
    }
    if (out.size() % 2) // an odd list repeats with dashes and gaps swapped
        out.insert(out.end(), out.begin(), out.end());
    // Round and square caps grow each dash by half the width at both ends:
    // taken off the dash and given to the gap, the dashes keep their lengths.
    if (pen.geometric && pen.cap != LineCap::Butt)
        for (size_t i = 0; i + 1 < out.size(); i += 2) {
            const double cut = std::min(out[i], width);
            out[i] -= cut;
            out[i + 1] += cut;
        }
    bool any = false;
    for (double d : out)
        any = any || (std::isfinite(d) && d > 0);
    if (!any)
        out.clear();
    return out;
}

CGDIPen MetafilePlayback::StrokePen(COLORREF colour, double width, const std::vector<double>& dashes, bool gaps) const
{
    const Pen& pen = m_state.pen;
    std::unique_ptr<CLineStyle> style;
    if (dashes.empty()) {
        style = std::make_unique<CLineStyleSolid>(width);
    } else {
        std::vector<uint16_t> spacing;
        spacing.reserve(dashes.size() + 2);
        if (gaps)
            spacing.push_back(0); // the gaps' line starts where the first dash is
        for (double d : dashes)
            spacing.push_back(Percent(d, width));
        if (gaps)
            spacing.push_back(0);
        style = std::make_unique<CLineStyleDashed>(width, std::move(spacing));
    }
    // Cosmetic pens and the gaps between dashes end square on the line.
    style->SetCap(pen.geometric && !gaps ? pen.cap : LineCap::Butt);
    style->SetJoin(pen.geometric ? pen.join : LineJoin::Miter);
    return CGDIPen(CFillSolid(CRGBColour(colour), {}, gaps ? uint8_t(255) : pen.alpha), nullptr, *style);
}

} // namespace OrvelGDI
