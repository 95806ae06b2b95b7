#include "objects/text/PathTextBBox.h"

#include "objects/text/PathTextCurve.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CLine.h"
#include "platform/story/CStory.h"

#include <algorithm>
#include <cmath>

PathTextBBox::PathTextBBox(PathTextObject& object, bool linksOnly, size_t from, size_t to)
    : PathTextRenderer(object, nullptr), m_linksOnly(linksOnly), m_from(from), m_to(to)
{
}

bool PathTextBBox::VisitRun(Story::CColumn&, const Story::CLine& line, const Story::CLineRun& run)
{
    PathTextCurve* curve = GetCurrentCurve();
    const Story::CStory* story = curve ? curve->GetStory() : nullptr;
    if (!curve || !story || !run.atts || run.atts->hidden)
        return true;
    // The story offset of a glyph: the character whose box holds its centre.
    const auto offsetAt = [&](double x) {
        for (size_t i = 0; i < line.charLeft.size(); ++i)
            if (x >= std::min(line.charLeft[i], line.charRight[i]) && x < std::max(line.charLeft[i], line.charRight[i]))
                return line.start + i;
        return run.start;
    };
    const auto linked = [&](size_t offset) {
        if (offset >= story->GetLength())
            return false;
        if (dynamic_cast<const Story::CGlyphAnchor*>(story->GetPlaceHolder(offset)))
            return true;
        const auto* link =
            dynamic_cast<const Story::CHyperLinkAtt*>(story->GetGlyphAtts(offset)->GetAtt(Story::GlyphAttNo::kHyperlink));
        return link && link->HasLink();
    };
    const size_t count = run.glyphs.empty() ? 1 : run.glyphs.size();
    for (size_t i = 0; i < count; ++i) {
        const double x = run.glyphs.empty() ? run.left : run.x[i];
        const double next = run.glyphs.empty() || i + 1 >= run.x.size() ? run.left + run.width : run.x[i + 1];
        const double width = std::fabs(next - x);
        const O2DLtGeneral placement = curve->GetGlyphTransform(x, line.baseline, width);
        O2DDblPoint corners[4] = {{x, line.baseline - line.ascent},
                                  {x + width, line.baseline - line.ascent},
                                  {x + width, line.baseline + line.descent},
                                  {x, line.baseline + line.descent}};
        CPoint quad[4];
        CRect box;
        for (int k = 0; k < 4; ++k) {
            placement.ApplyTo(corners[k].x, corners[k].y);
            quad[k] = CPoint(int32_t(std::lround(corners[k].x)), int32_t(std::lround(corners[k].y)));
        }
        box = CRect(std::min({quad[0].x, quad[1].x, quad[2].x, quad[3].x}),
                    std::min({quad[0].y, quad[1].y, quad[2].y, quad[3].y}),
                    std::max({quad[0].x, quad[1].x, quad[2].x, quad[3].x}),
                    std::max({quad[0].y, quad[1].y, quad[2].y, quad[3].y}));
        if (m_union.IsRectEmpty())
            m_union = box;
        else
            m_union.UnionRect(m_union, box);
        const size_t offset = offsetAt((x + next) / 2);
        if (!m_linksOnly || (offset >= m_from && offset < m_to && linked(offset))) {
            m_boxes.push_back(box);
            m_outlines.AddPolygon(quad, 4);
        }
    }
    return true;
}
