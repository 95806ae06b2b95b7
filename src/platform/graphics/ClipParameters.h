#pragma once
// How a clip curve limits drawing beyond its inside: a line style whose
// stroke along the curve is part of the clip (content reaches under the
// object's line, as far out as the line goes), and a feather that softens
// the clip's edge over that width (document units).

#include "platform/graphics/CLineStyle.h"

#include <memory>

namespace OrvelGDI {

class ClipParameters {
public:
    ClipParameters() = default;
    explicit ClipParameters(double feather) : m_feather(feather > 0 ? feather : 0) {}
    // A null or none style adds nothing to the clip.
    ClipParameters(const CLineStyle* lineStyle, double feather);
    ClipParameters(const ClipParameters& other);
    ClipParameters& operator=(const ClipParameters& other);

    double GetFeather() const { return m_feather; }
    const CLineStyle* GetLineStyle() const { return m_lineStyle.get(); }
    // How far the clip reaches out beyond the curve for the line (document
    // units): the part of the stroke outside a closed outline. Dashes and
    // line ends do not cut into it: a clip follows the line as a whole.
    double GetOuterExtent() const;

private:
    std::unique_ptr<CLineStyle> m_lineStyle;
    double m_feather = 0;
};

} // namespace OrvelGDI
