#pragma once
// The box the composed lines visited take up, for tools and selection
// attributes that size themselves to text.
#include "platform/geometry/CRect.h"
#include "platform/story/CVisitorLayout.h"

class LayoutBBoxVisitor : public Story::CVisitorLayout {
public:
    // The all-zero rectangle when no line was visited.
    const CRect& GetBoundingBox() const { return m_box; }

    bool VisitLine(Story::CColumn& column, const Story::CLine& line, size_t index) override;

private:
    CRect m_box;
};
