#include "view/RulerTicks.h"

#include <cmath>
#include <cstdio>

namespace {

// The labelled step in units and the number of marks per step.
struct RulerStep {
    double step;
    int minors;
};

RulerStep StepFor(double pixelsPerUnit, int minLabelGap)
{
    // The smallest 1-2-5 step of whole or fractional units that keeps labels apart.
    double step = std::pow(10.0, std::floor(std::log10(minLabelGap / pixelsPerUnit)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (step * factor * pixelsPerUnit >= minLabelGap) {
            step *= factor;
            break;
        }
    }
    const int minors = step * pixelsPerUnit >= 100 ? 10 : (step * pixelsPerUnit >= 40 ? 5 : 2);
    return {step, minors};
}

} // namespace

double RulerMarkSpacing(double pixelsPerPaper, double unit, int minLabelGap)
{
    if (pixelsPerPaper <= 0 || unit <= 0)
        return 0;
    const RulerStep s = StepFor(unit * pixelsPerPaper, minLabelGap);
    return s.step / s.minors * unit;
}

std::vector<RulerMark> ComputeRulerMarks(double paperAtZero, double pixelsPerPaper, double origin, double unit,
                                         int lengthPixels, int minLabelGap)
{
    std::vector<RulerMark> marks;
    if (pixelsPerPaper <= 0 || unit <= 0 || lengthPixels <= 0)
        return marks;
    const double pixelsPerUnit = unit * pixelsPerPaper;
    const auto [step, minors] = StepFor(pixelsPerUnit, minLabelGap);
    const double minorStep = step / minors;
    const double firstUnit = (paperAtZero - origin) / unit;
    const double lastUnit = firstUnit + lengthPixels / pixelsPerUnit;
    const long long first = static_cast<long long>(std::floor(firstUnit / minorStep));
    const long long last = static_cast<long long>(std::ceil(lastUnit / minorStep));
    for (long long i = first; i <= last; ++i) {
        const double value = i * minorStep;
        const int pixel = static_cast<int>(std::lround((origin + value * unit - paperAtZero) * pixelsPerPaper));
        if (pixel < 0 || pixel >= lengthPixels)
            continue;
        const bool major = i % minors == 0;
        std::wstring label;
        if (major) {
            wchar_t text[32];
            const double shown = std::abs(value) < step / 1000 ? 0 : value;
            std::swprintf(text, 32, L"%g", shown);
            label = text;
        }
        marks.push_back({pixel, major, label});
    }
    return marks;
}
