#include "platform/story/CVisitorDraw.h"

#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CRenderSessions.h"
#include "platform/story/CFont.h"
#include "platform/story/CGlyphPlaceHolder.h"

#include <vector>

namespace Story {

bool CVisitorDraw::VisitLine(CColumn& column, const CLine& line, size_t)
{
    O2DDblRect box;
    box.left = line.left;
    box.right = line.right;
    box.top = line.top;
    box.bottom = line.bottom;
    m_lineVisible = m_rc.RectVisible(box);
    for (const CLineRun& run : line.markRuns)
        VisitRun(column, line, run);
    return !m_rc.IsAborted();
}

bool CVisitorDraw::VisitRun(CColumn&, const CLine& line, const CLineRun& run)
{
    // A floating object stands away from its line: the line's visibility says nothing of it.
    if (run.floating) {
        if (run.atts && !run.atts->hidden)
            run.object->DrawFloating(m_rc, run.floatLeft, run.floatTop);
        return !m_rc.IsAborted();
    }
    if (!m_lineVisible || !run.atts || run.atts->hidden)
        return true;
    // Objects draw themselves; a field is drawn as its glyphs.
    if (run.object && run.glyphs.empty()) {
        run.object->Draw(m_rc, run.left, line.baseline);
        return !m_rc.IsAborted();
    }
    const OrvelGDI::CRGBColour colour(run.atts->rgb);
    OrvelGDI::CBrushSession brush(m_rc, OrvelGDI::CGDIBrush(colour));
    OrvelGDI::CPenSession pen(m_rc, OrvelGDI::CGDIPen::GetNull());
    if (run.font && !run.glyphs.empty()) {
        const OrvelGDI::CGDIFont font(run.font->GetFamily(), run.size, run.font->IsBold(), run.font->IsItalic());
        std::vector<O2DDblPoint> at(run.glyphs.size());
        for (size_t i = 0; i < at.size(); ++i)
            at[i] = {run.x[i], line.baseline - run.y[i]};
        // Skewed glyphs lean about the baseline.
        const double slope = run.atts->SkewSlope();
        if (slope != 0)
            m_rc.PushWorldTransform(O2DLtGeneral(1, -slope, slope * line.baseline, 0, 1, 0));
        m_rc.DrawGlyphs(font, run.glyphs.data(), at.data(), at.size());
        if (slope != 0)
            m_rc.PopWorldTransform();
    }
    // Rules as thick as a twentieth of the em, below the baseline and through the x-height.
    const double thickness = run.size / 20;
    if (run.atts->underline)
        m_rc.Rectangle(run.left, line.baseline + run.size / 10, run.left + run.width,
                       line.baseline + run.size / 10 + thickness);
    if (run.atts->strikeOut)
        m_rc.Rectangle(run.left, line.baseline - run.size * 0.3, run.left + run.width,
                       line.baseline - run.size * 0.3 + thickness);
    return !m_rc.IsAborted();
}

} // namespace Story
