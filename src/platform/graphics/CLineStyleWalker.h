#pragma once
// Walks the stroke of polylines under a line style for a CLineStyleVisitor
// (what CLineStyle::Generate does): cuts the lines into their pieces
// (dashes, the two lines of a double line), lays out each piece's edges with
// the style's joins and caps, and adds the line-end shapes.

#include "platform/geometry/O2DDblPoint.h"

#include <vector>

namespace OrvelGDI {

class CLineStyle;
class CLineStyleVisitor;

class CLineStyleWalker {
public:
    // `centresOnly`: each piece's centre instead of its stroke (see CLineStyle::SetDashOnly).
    CLineStyleWalker(const CLineStyle& style, CLineStyleVisitor& visitor, bool centresOnly)
        : m_style(style), m_visitor(visitor), m_centresOnly(centresOnly)
    {
    }

    void Walk(const O2DDblPoint* points, const size_t* counts, size_t lines, bool closed);

    // The pieces of one polyline where the dash pattern is on (the whole line
    // for an empty pattern), each with at least two points.
    static std::vector<std::vector<O2DDblPoint>> SplitDashes(const std::vector<O2DDblPoint>& line,
                                                             const std::vector<double>& dashes);

private:
    // One piece stroked `width` wide along the line moved sideways by
    // `offset` (positive to the right of the direction of travel); `inward`
    // is -1 when the inside of a closed piece lies to the left.
    void StrokePiece(const std::vector<O2DDblPoint>& piece, bool closed, double offset, double width, double inward);
    void WalkLine(std::vector<O2DDblPoint> line, bool closed);

    const CLineStyle& m_style;
    CLineStyleVisitor& m_visitor;
    bool m_centresOnly;
    std::vector<double> m_dashes;
    double m_precision = 1;
};

} // namespace OrvelGDI
