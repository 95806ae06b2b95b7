#pragma once
// Maps a point of a layout's columns to the story position nearest to it,
// and a story position back to where its caret stands. A point between or
// outside columns falls to the nearest column unless it lies farther than
// the largest column distance allowed; a strict test only takes points on
// a line. Composition must be current.

#include "platform/geometry/O2DDblPoint.h"
#include "platform/story/CLayPos.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLogPos.h"

#include <limits>
#include <vector>

namespace Story {

class CColumn;
class CLayout;
class CStory;

class CVHitTest {
public:
    enum Strictness { kNearest = 0, kInsideLine = 1 };

    void SetStrictness(Strictness strictness) { m_strictness = strictness; }
    // Document units; infinity (the default) takes the nearest column however far.
    void SetMaxColumnDistance(double distance) { m_maxDistance = distance; }

    // False when the point found no column (or no line, when strict).
    bool HitTest(CLayout& layout, const O2DDblPoint& point);
    // The same among some columns of a story only (one frame's, whose areas
    // share the point's space).
    bool HitTestColumns(CStory& story, const std::vector<CColumn*>& columns, const O2DDblPoint& point);
    // A point inside a note placed in one of the columns hits the note's
    // body (the story of the result) at its nearest line; false elsewhere.
    bool HitTestNotes(const std::vector<CColumn*>& columns, const O2DDblPoint& point);
    // The column whose placed note the last hit lay in; null for a hit of body text.
    CColumn* GetNoteColumn() const { return m_noteColumn.get(); }
    bool HadHit() const { return m_hit; }
    const CLogPos& GetResult() const { return m_result; }
    const CLayPos& GetLayPos() const { return m_layPos; }

    // Where the caret before the character at the offset stands; invalid
    // when the offset lies in no composed column (overflow).
    static CLayPos Locate(CLayout& layout, size_t offset);

protected:
    // For hit tests of other geometry (text on a curve): the hit found, at a
    // distance; the nearest one so far is kept (the first of equal ones).
    void OfferHit(const CLogPos& result, double distance)
    {
        if (m_hit && distance >= m_bestDistance)
            return;
        m_hit = true;
        m_result = result;
        m_layPos = CLayPos();
        m_bestDistance = distance;
    }
    void ResetHit()
    {
        m_hit = false;
        m_result = CLogPos();
        m_layPos = CLayPos();
        m_noteColumn.reset();
        m_bestDistance = std::numeric_limits<double>::infinity();
    }
    Strictness GetStrictness() const { return m_strictness; }
    double GetMaxColumnDistance() const { return m_maxDistance; }

private:
    double m_bestDistance = std::numeric_limits<double>::infinity();
    Strictness m_strictness = kNearest;
    double m_maxDistance = std::numeric_limits<double>::infinity();
    bool m_hit = false;
    CLogPos m_result;
    CLayPos m_layPos;
    Kernel::CPtr<CColumn> m_noteColumn;
};

} // namespace Story
