#pragma once
// The hit test of text laid along the sub-curves of a path text object: a
// point finds the nearest glyph centre on the curves (in the object's own
// coordinates), and falls before or after that glyph by which side of the
// curve's normal through it the point lies.
#include "text/view/TextHitTest.h"

class PathTextCurve;
class PathTextObject;

class PathTextHitTest : public TextHitTest {
public:
    PathTextHitTest(const O2DDblPoint& point, bool stayInLayout, PathTextObject* object);

    // Every sub-curve's column in curve order; a curve without one is passed over.
    bool HitTestPathText();

private:
    void TestCurve(PathTextCurve& curve);

    O2DDblPoint m_target;
    PathTextObject* m_object;
};
