#include "text/view/PathTextHitTest.h"

#include "objects/text/PathTextObject.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"

#include <cmath>

PathTextHitTest::PathTextHitTest(const O2DDblPoint& point, bool stayInLayout, PathTextObject* object)
    : TextHitTest(point, stayInLayout, nullptr), m_target(point), m_object(object)
{
}

bool PathTextHitTest::HitTestPathText()
{
    ResetHit();
    if (!m_object)
        return false;
    for (const Kernel::CPtr<PathTextCurve>& curve : m_object->GetCurves())
        if (curve && curve->GetColumn() && curve->GetStory())
            TestCurve(*curve);
    return HadHit();
}

void PathTextHitTest::TestCurve(PathTextCurve& curve)
{
    curve.Compose();
    Story::CColumn& column = *curve.GetColumn();
    Story::CStory& story = *curve.GetStory();
    const auto& lines = column.GetLines();
    if (lines.empty())
        return;
    const double firstBaseline = lines.front().baseline;
    const double ascent = curve.GetAscent();
    for (const Story::CLine& line : lines) {
        const double height = line.bottom - line.top;
        // The paragraph end shows no glyph to hit.
        const size_t end = line.endsWithMark && line.end > line.start ? line.end - 1 : line.end;
        for (size_t pos = line.start; pos < end; ++pos) {
            const size_t k = pos - line.start;
            if (k >= line.charLeft.size())
                break;
            const double left = std::min(line.charLeft[k], line.charRight[k]);
            const double width = std::fabs(line.charRight[k] - line.charLeft[k]);
            const double along = CanHitGlyph(story, pos) ? width / 2 : width;
            O2DDblPoint at;
            double angle = 0;
            if (!curve.GetPointAtDistance(&at, &angle, curve.GetStartDistance() + left + along,
                                          line.baseline - firstBaseline, 0, ascent))
                continue;
            const double dx = m_target.x - at.x;
            const double dy = m_target.y - at.y;
            const double distance = std::hypot(dx, dy);
            if (distance > GetMaxColumnDistance() + height)
                continue;
            // Behind the normal through the glyph's middle: before it; on or past it: after.
            const double along2 = std::cos(angle) * dx + std::sin(angle) * dy;
            OfferHit(Story::CLogPos(&story, along2 < 0 ? pos : pos + 1), distance);
        }
    }
}
