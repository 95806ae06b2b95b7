#include "tools/SnapFeedbackList.h"

#include <algorithm>

bool SnapFeedbackList::AddLine(const FeedbackLine& line, const Display& display)
{
    if (!display.showsFeedback)
        return false;
    if (!display.cleanDesign) {
        if (!display.guidesShown && line.kind != FeedbackLine::kObject)
            return false;
        if (display.guidesShown && (line.kind == FeedbackLine::kLayoutGuide || line.kind == FeedbackLine::kPageEdge))
            return false;
    }
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (!it->SameAxis(line)) {
            ++it;
            continue;
        }
        if (it->distance < line.distance)
            return false;
        it = m_lines.erase(it);
    }
    m_lines.push_back(line);
    return true;
}

bool SnapFeedbackList::AddObject(Spread* spread, DrawObject* object)
{
    const bool listed = std::any_of(m_objects.begin(), m_objects.end(),
                                    [object](const SnapObject& o) { return o.object == object; });
    if (listed)
        return false;
    m_objects.push_back({spread, object});
    return true;
}

void SnapFeedbackList::ClearLines(bool force)
{
    if (force || m_linesDrawn)
        m_lines.clear();
    m_linesDrawn = false;
}

void SnapFeedbackList::ClearObjects(bool force)
{
    if (force || m_objectsDrawn)
        m_objects.clear();
    m_objectsDrawn = false;
}
