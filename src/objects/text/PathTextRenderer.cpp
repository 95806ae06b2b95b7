#include "objects/text/PathTextRenderer.h"

#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/graphics/CSurfacePen.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLine.h"

#include <cmath>

namespace {

bool SamePlacement(const O2DLtGeneral& a, const O2DLtGeneral& b)
{
    constexpr double kEps = 1e-6;
    return std::fabs(a.GetM11() - b.GetM11()) < kEps && std::fabs(a.GetM12() - b.GetM12()) < kEps
           && std::fabs(a.GetM21() - b.GetM21()) < kEps && std::fabs(a.GetM22() - b.GetM22()) < kEps
           && std::fabs(a.GetM13() - b.GetM13()) < 0.5 && std::fabs(a.GetM23() - b.GetM23()) < 0.5;
}

} // namespace

PathTextRenderer::PathTextRenderer(PathTextObject& object, OrvelGDI::CRenderContext* rc,
                                   std::optional<LinkStyle> documentLinks)
    : ArtTextRenderer(object, rc, documentLinks), m_path(object)
{
}

bool PathTextRenderer::RenderPathText()
{
    m_path.ComposeText();
    bool going = true;
    for (const auto& curve : m_path.GetCurves()) {
        Story::CColumn* column = curve->GetColumn();
        if (!column || !curve->HasMetrics())
            continue;
        m_curve = curve.get();
        going = RenderColumn(*column, curve->GetStory());
        m_curve = nullptr;
        if (!going)
            break;
    }
    return going;
}

void PathTextRenderer::DrawRunText(const PendingRun& run)
{
    const Story::CLine* line = GetCurrentLine();
    if (!m_curve || !line || run.glyphs.empty())
        return;
    // Glyphs of one placement go together under its transform.
    size_t first = 0;
    while (first < run.glyphs.size()) {
        const auto width = [&](size_t i) {
            const double next = i + 1 < run.at.size() ? run.at[i + 1].x : run.left + run.advance;
            return std::fabs(next - run.at[i].x);
        };
        const O2DLtGeneral placement = m_curve->GetGlyphTransform(run.at[first].x, line->baseline, width(first));
        size_t last = first + 1;
        while (last < run.glyphs.size()
               && SamePlacement(placement, m_curve->GetGlyphTransform(run.at[last].x, line->baseline, width(last))))
            ++last;
        PendingRun piece;
        piece.glyphs.assign(run.glyphs.begin() + long(first), run.glyphs.begin() + long(last));
        piece.at.assign(run.at.begin() + long(first), run.at.begin() + long(last));
        piece.left = run.at[first].x;
        piece.advance = (last < run.at.size() ? run.at[last].x : run.left + run.advance) - piece.left;
        DrawPlacedRun(piece, placement);
        first = last;
    }
}

void PathTextRenderer::DrawPlacedRun(const PendingRun& piece, const O2DLtGeneral& placement)
{
    GetRC()->PushWorldTransform(placement);
    ArtTextRenderer::DrawRunText(piece);
    GetRC()->PopWorldTransform();
}

void PathTextRenderer::DrawPlaceHolder(const Story::CLineRun& run)
{
    const Story::CLine* line = GetCurrentLine();
    if (!m_curve || !line || !GetRC() || run.floating) {
        ArtTextRenderer::DrawPlaceHolder(run);
        return;
    }
    FlushRun();
    GetRC()->PushWorldTransform(m_curve->GetGlyphTransform(run.left, line->baseline, run.width));
    ArtTextRenderer::DrawPlaceHolder(run);
    GetRC()->PopWorldTransform();
}

void PathTextRenderer::DrawBackgroundBox(double left, double width)
{
    const Story::CLine* line = GetCurrentLine();
    if (!m_curve || !line || !GetRC())
        return;
    // Glyph by glyph, so that the highlight bends with the text.
    const PendingRun& run = GetPending();
    std::vector<double> edges{left};
    for (const O2DDblPoint& at : run.at)
        if (at.x > edges.back() && at.x < left + width)
            edges.push_back(at.x);
    edges.push_back(left + width);
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const double w = edges[i + 1] - edges[i];
        GetRC()->PushWorldTransform(m_curve->GetGlyphTransform(edges[i], line->baseline, w));
        ArtTextRenderer::DrawBackgroundBox(edges[i], w);
        GetRC()->PopWorldTransform();
    }
}

void PathTextRenderer::DrawSpellingMarks()
{
    OrvelGDI::CRenderContext* rc = GetRC();
    const Story::CLine* line = GetCurrentLine();
    if (!m_curve || !line || !rc || GetSpellingSpans().empty() || !IsSpellingMarksOn() || rc->GetTopMesh()
        || !rc->IsDeviceDCAttached())
        return;
    const double step = std::min(2000.0, std::fabs(2 * rc->OneLogicalPixel()));
    if (!(step > 0))
        return;
    const std::vector<Story::CLine>& lines = m_curve->GetColumn()->GetLines();
    const double lineOffset = lines.empty() ? 0 : line->baseline - lines.front().baseline;
    O2DPolyPolygon figures;
    for (const SpellingSpan& span : GetSpellingSpans()) {
        if (span.start == span.end)
            continue;
        O2DPolyPolygon stretch;
        if (!m_curve->AppendSpanOutline(span.start, span.end, lineOffset, m_curve->GetAscent(), stretch))
            continue;
        for (size_t c = 0; c < stretch.GetPolygonCount(); ++c) {
            const CPoint* p = stretch.GetPoints(c);
            const size_t n = stretch.GetPointCount(c);
            std::vector<CPoint> zigzag;
            bool side = true;
            for (size_t i = 0; i + 1 < n; ++i) {
                // Along each segment, moved below the text by a third of the
                // descent, alternately half a step to either side.
                const double dx = p[i + 1].x - p[i].x, dy = p[i + 1].y - p[i].y;
                const double length = std::hypot(dx, dy);
                if (length <= 0)
                    continue;
                const double ux = dx / length, uy = dy / length;
                const double nx = -uy, ny = ux;  // below the text, in page y downwards
                for (double d = 0; d < length; d += step) {
                    const double off = span.descent / 3 + (side ? step / 2 : -step / 2);
                    zigzag.emplace_back(int32_t(std::lround(p[i].x + ux * d + nx * off)),
                                        int32_t(std::lround(p[i].y + uy * d + ny * off)));
                    side = !side;
                }
            }
            if (zigzag.size() > 1)
                figures.AddPolygon(zigzag.data(), zigzag.size());
        }
    }
    if (figures.IsEmpty())
        return;
    rc->PushSurfacePen(OrvelGDI::CSurfacePen(OrvelGDI::CSurfacePen::kSolid, 1, 0x0000FF));
    rc->SurfacePolyPolyline(figures);
    rc->PopSurfacePen();
}
