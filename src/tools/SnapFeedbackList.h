#pragma once
// The snap lines and snap objects a mouse tool keeps for its feedback, with
// the rules that keep one line per axis (the nearest) and drop what the view
// does not show. Lists that have been drawn are emptied by the next query;
// lines never drawn survive until they are.
#include "tools/FeedbackLine.h"

#include <vector>

class DrawObject;
class Spread;

class SnapFeedbackList {
public:
    struct SnapObject {
        Spread* spread = nullptr;
        DrawObject* object = nullptr;
    };
    // What the view shows, which decides which lines are kept.
    struct Display {
        bool showsFeedback = true;
        bool guidesShown = true;
        bool cleanDesign = false;
    };

    // False when the line was not kept.
    bool AddLine(const FeedbackLine& line, const Display& display);
    // False when the object was listed already.
    bool AddObject(Spread* spread, DrawObject* object);
    void ClearLines(bool force);
    void ClearObjects(bool force);
    void MarkDrawn() { m_linesDrawn = m_objectsDrawn = true; }

    const std::vector<FeedbackLine>& GetLines() const { return m_lines; }
    const std::vector<SnapObject>& GetObjects() const { return m_objects; }

private:
    std::vector<FeedbackLine> m_lines;
    std::vector<SnapObject> m_objects;
    bool m_linesDrawn = false;
    bool m_objectsDrawn = false;
};
