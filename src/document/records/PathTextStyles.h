#pragma once
// The preset shapes of text on a path: a line, a circle, an arch of three
// pieces, upper and lower arcs, a wave and two hooks. Each style is a list of
// curves, each with the settings the path text lays its text along it with.
#include "platform/geometry/O2DCurve.h"
#include "platform/kernel/CRefCount.h"

#include <vector>

namespace PathTextHelper {

struct PathTextCurveData {
    PathTextCurveData(const O2DCurve& curve_, double verticalAdjust_, double start_, double end_, int32_t layout_)
        : start(start_), end(end_), verticalAdjust(verticalAdjust_), layoutSetting(layout_), curve(curve_)
    {
    }
    virtual ~PathTextCurveData() = default;
    PathTextCurveData(const PathTextCurveData&) = default;
    PathTextCurveData& operator=(const PathTextCurveData&) = default;

    double start;          // fraction of the curve where the text starts
    double end;            // and where it ends
    double verticalAdjust;
    int32_t layoutSetting; // handed to the path text's first layout
    O2DCurve curve;        // document units
};

class PathTextStyle : public Kernel::CRefCount {
public:
    int GetCount() const { return static_cast<int>(m_curves.size()); }
    // Null outside the list.
    const PathTextCurveData* GetCurveData(int index) const
    {
        return index >= 0 && index < GetCount() ? &m_curves[index] : nullptr;
    }
    void Add(const PathTextCurveData& data) { m_curves.push_back(data); }

private:
    std::vector<PathTextCurveData> m_curves;
};

class PathTextStyles {
public:
    PathTextStyles();
    int GetCount() const { return static_cast<int>(m_styles.size()); }
    // Null outside the list.
    PathTextStyle* Get(int index) const { return index >= 0 && index < GetCount() ? m_styles[index].get() : nullptr; }

private:
    std::vector<Kernel::CPtr<PathTextStyle>> m_styles;
};

// The process's presets, built on first use.
const PathTextStyles& GetStyles();
PathTextStyle* GetStyle(int index);

} // namespace PathTextHelper
