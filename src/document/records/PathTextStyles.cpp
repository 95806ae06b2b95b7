#include "document/records/PathTextStyles.h"

namespace PathTextHelper {

namespace {

// The arcs span the same 7000 units across as the line.
O2DCurve Arc(int32_t start, int32_t sweep, bool close = false)
{
    O2DCurve curve;
    curve.AppendEllipse(3500, 3500, OCAngle(start), OCAngle(sweep), 3500, 0, false);
    if (close)
        curve.AddClose();
    return curve;
}

O2DCurve Line()
{
    O2DCurve curve;
    curve.StartCurve(CPoint(0, 0));
    curve.AddLine(CPoint(7000, 0));
    return curve;
}

Kernel::CPtr<PathTextStyle> Style(std::initializer_list<std::pair<O2DCurve, double>> curves)
{
    Kernel::CPtr<PathTextStyle> style(new PathTextStyle);
    for (const auto& [curve, adjust] : curves)
        style->Add(PathTextCurveData(curve, adjust, 0.0, 1.0, 1));
    return style;
}

O2DCurve Hook(int sign)
{
    O2DCurve curve;
    curve.StartCurve(CPoint(0, 0));
    curve.AddCubic(CPoint(sign * 1000, 1000), CPoint(sign * 2000, 0), CPoint(sign * 2000, -1000));
    curve.AddCubic(CPoint(sign * 2000, -2000), CPoint(sign * 1000, -3000), CPoint(0, -2000));
    return curve;
}

} // namespace

PathTextStyles::PathTextStyles()
{
    O2DCurve wave;
    wave.StartCurve(CPoint(0, 0));
    wave.AddCubic(CPoint(3000, -3000), CPoint(4000, 3000), CPoint(7000, 0));
    // 0.33333 as the presets have always had it, not a third.
    m_styles = {
        Style({{Line(), 0}}),
        Style({{Arc(18000, -36000, true), 0.25}}),
        Style({{Arc(18000, -18000), 0.25}, {Arc(0, -18000), 0.33333}, {Line(), 0.25}}),
        Style({{Arc(18000, 18000), 0}}),
        Style({{Arc(18000, -18000), 0}}),
        Style({{wave, 0.33333}}),
        Style({{Hook(-1), 0}}),
        Style({{Hook(1), 0}}),
    };
}

const PathTextStyles& GetStyles()
{
    static const PathTextStyles styles;
    return styles;
}

PathTextStyle* GetStyle(int index)
{
    return GetStyles().Get(index);
}

} // namespace PathTextHelper
