#include "platform/graphics/CLineStyleWalker.h"

#include "platform/geometry/O2DCoord.h"
#include "platform/geometry/O2DLineExpander.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/CLineStyleVisitor.h"
#include "platform/graphics/CMetaFileLineEnds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace OrvelGDI {

namespace {

// The expander works on whole numbers: sixteenths of a unit keep it exact enough.
constexpr double kScale = 16;
// Round caps and joins are drawn with chords of this angle.
constexpr double kArcStep = std::numbers::pi / 16;

O2DDblPoint Unit(O2DDblPoint v)
{
    const double length = v.Length();
    return length > 0 ? v * (1 / length) : O2DDblPoint{0, 0};
}

// The direction in which the line leaves `points[at]` towards the next distinct point.
O2DDblPoint Leaving(const std::vector<O2DDblPoint>& points, size_t at, int step)
{
    for (size_t i = at + step; i < points.size(); i += step)
        if (points[i] != points[at])
            return Unit(points[i] - points[at]);
    return {0, 0};
}

// Twice the signed area: positive when the outline runs clockwise on screen.
double SignedArea(const std::vector<O2DDblPoint>& points)
{
    double area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const O2DDblPoint& a = points[i];
        const O2DDblPoint& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

// The points of a cap from `from` to `to` (both left out) round the end
// `centre`, bulging in `direction`.
void AppendCap(LineCap cap, O2DDblPoint from, O2DDblPoint to, O2DDblPoint direction, double half,
               std::vector<O2DDblPoint>& out)
{
    if (cap == LineCap::Square) {
        out.push_back(from + direction * half);
        out.push_back(to + direction * half);
    } else if (cap == LineCap::Round) {
        const O2DDblPoint centre = (from + to) * 0.5;
        const double start = std::atan2(from.y - centre.y, from.x - centre.x);
        // Half a turn, on the side the line leaves by.
        const O2DDblPoint probe{std::cos(start + std::numbers::pi / 2), std::sin(start + std::numbers::pi / 2)};
        const double sweep = probe.x * direction.x + probe.y * direction.y >= 0 ? std::numbers::pi : -std::numbers::pi;
        const int steps = static_cast<int>(std::ceil(std::numbers::pi / kArcStep));
        const double radius = (from - centre).Length();
        for (int i = 1; i < steps; ++i) {
            const double angle = start + sweep * i / steps;
            out.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        }
    }
}

} // namespace

std::vector<std::vector<O2DDblPoint>> CLineStyleWalker::SplitDashes(const std::vector<O2DDblPoint>& line,
                                                                    const std::vector<double>& dashes)
{
    std::vector<std::vector<O2DDblPoint>> pieces;
    if (line.size() < 2)
        return pieces;
    if (dashes.empty()) {
        pieces.push_back(line);
        return pieces;
    }
    size_t dash = 0;
    double left = dashes[0]; // length still to go in the current dash or gap
    bool on = true;
    std::vector<O2DDblPoint> piece{line[0]};
    for (size_t i = 1; i < line.size(); ++i) {
        O2DDblPoint from = line[i - 1];
        const O2DDblPoint to = line[i];
        double segment = (to - from).Length();
        while (segment > left) {
            const O2DDblPoint at = from + (to - from) * (left / segment);
            if (on) {
                piece.push_back(at);
                pieces.push_back(std::move(piece));
                piece.clear();
            } else {
                piece.assign(1, at);
            }
            segment -= left;
            from = at;
            on = !on;
            dash = (dash + 1) % dashes.size();
            left = dashes[dash];
        }
        left -= segment;
        if (on)
            piece.push_back(to);
    }
    if (on && piece.size() >= 2)
        pieces.push_back(std::move(piece));
    return pieces;
}

void CLineStyleWalker::Walk(const O2DDblPoint* points, const size_t* counts, size_t lines, bool closed)
{
    m_dashes = m_style.GetDashLengths();
    if (m_centresOnly) {
        // Centres only: each piece as it lies on the line.
        for (size_t l = 0; l < lines; ++l) {
            const size_t n = counts[l];
            if (n >= 2) {
                std::vector<O2DDblPoint> line(points, points + n);
                if (closed && !(line.front() == line.back()))
                    line.push_back(line.front());
                for (const auto& piece : SplitDashes(line, m_dashes))
                    m_visitor.AddPointArray(piece.data(), piece.size());
                m_visitor.ClosePolygon(closed);
            }
            points += n;
        }
        return;
    }
    const double width = m_style.GetWidth();
    if (m_style.IsNone() || !(width > 0))
        return;
    m_precision = width / 2 * (1 - std::cos(kArcStep / 2));
    m_visitor.SetResolution(m_precision);
    m_visitor.SetJoin(m_style.GetJoin(), m_style.GetMiterLimit());
    m_visitor.SetLineCap(m_style.GetCap());
    m_visitor.SetLineEndWidths(width, width);
    for (size_t l = 0; l < lines; ++l) {
        if (counts[l] >= 2)
            WalkLine(std::vector<O2DDblPoint>(points, points + counts[l]), closed);
        points += counts[l];
    }
    m_visitor.Flush();
}

void CLineStyleWalker::WalkLine(std::vector<O2DDblPoint> line, bool closed)
{
    if (closed && line.size() > 2 && line.front() == line.back())
        line.pop_back();
    const double width = m_style.GetWidth();
    if (!closed) {
        // The line-end shapes; inside ends shorten the line to stop within them.
        const bool inside = m_style.IsInternalEnds();
        for (const auto& shape : CMetaFileLineEnds::GetEndShapes(line.data(), line.size(), m_style, inside))
            m_visitor.AddPointArray(shape.data(), shape.size());
        if (inside)
            CMetaFileLineEnds::ProcessInternal(line, m_style);
        if (line.size() < 2 || line.front() == line.back())
            return;
    }
    // Sideways offsets are to the right of travel: the inside of an outline
    // that runs clockwise. An outline running the other way turns them over.
    const double inward = closed && SignedArea(line) < 0 ? -1 : 1;
    std::vector<std::vector<O2DDblPoint>> pieces;
    bool piecesClosed = closed;
    if (!m_dashes.empty()) {
        if (closed)
            line.push_back(line.front());
        pieces = SplitDashes(line, m_dashes);
        piecesClosed = false;
    } else {
        pieces.push_back(std::move(line));
    }
    const int doubleLine = m_style.GetDoubleLine();
    for (const auto& piece : pieces) {
        if (doubleLine >= 1 && doubleLine <= 4) {
            // Two thin lines along the stroke's edges, each as wide as the
            // width over its code (4: half of it, 8: a quarter) times two.
            static constexpr int kCodes[4][2] = {{4, 8}, {8, 4}, {4, 4}, {8, 8}};
            double offsets[2] = {width / 2, -width / 2};
            if (m_style.IsAlignOuter())
                offsets[0] = 0, offsets[1] = -width;
            else if (m_style.IsAlignInner())
                offsets[0] = width, offsets[1] = 0;
            for (int side = 0; side < 2; ++side)
                StrokePiece(piece, piecesClosed, offsets[side] * inward, 2 * width / kCodes[doubleLine - 1][side],
                            inward);
            continue;
        }
        // Open lines have no inside: their stroke stays centred.
        double offset = 0;
        if (closed && m_style.IsAlignInner())
            offset = width / 2;
        else if (closed && m_style.IsAlignOuter())
            offset = -width / 2;
        StrokePiece(piece, piecesClosed, offset * inward, width, inward);
    }
}

void CLineStyleWalker::StrokePiece(const std::vector<O2DDblPoint>& piece, bool closed, double offset, double width,
                                   double inward)
{
    std::vector<CPoint> scaled;
    scaled.reserve(piece.size());
    for (const O2DDblPoint& p : piece)
        scaled.push_back(O2DRoundPoint(p.x * kScale, p.y * kScale));
    O2DLineExpander expander;
    expander.SetJoinStyle(static_cast<int>(m_style.GetJoin()));
    expander.SetMiterLimit(m_style.GetMiterLimit());
    const double half = width / 2;
    std::vector<O2DDblPoint> outer, inner;
    expander.GenerateOffsetPolyline(scaled.data(), scaled.size(), closed, (offset - half) * kScale, outer);
    expander.GenerateOffsetPolyline(scaled.data(), scaled.size(), closed, (offset + half) * kScale, inner);
    if (outer.empty() || inner.empty())
        return;
    if (inward < 0)
        outer.swap(inner); // the outer edge is the one away from the inside
    for (O2DDblPoint& p : outer)
        p = p * (1 / kScale);
    for (O2DDblPoint& p : inner)
        p = p * (1 / kScale);
    for (size_t i = 0; i + 1 < piece.size(); ++i)
        m_visitor.AddLineSegment(piece[i], piece[i + 1]);
    if (!closed) {
        // The caps: the finish's after the outer edge, the start's (from the
        // inner edge back to the outer) before the inner edge, reversed, so
        // that outer, then inner backwards, runs all round the stroke.
        const LineCap cap = m_style.GetCap();
        AppendCap(cap, outer.back(), inner.back(), Leaving(piece, piece.size() - 1, -1) * -1, half, outer);
        std::vector<O2DDblPoint> start;
        AppendCap(cap, inner.front(), outer.front(), Leaving(piece, 0, 1) * -1, half, start);
        inner.insert(inner.begin(), start.rbegin(), start.rend());
    }
    m_visitor.OuterLine(outer.data(), outer.size());
    m_visitor.InnerLine(inner.data(), inner.size());
    m_visitor.ClosePolygon(closed);
}

} // namespace OrvelGDI
