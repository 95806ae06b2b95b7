#pragma once
// Draws composed text through a render context: each run's glyphs at their
// places in the run's font, size and colour, with underline and strike-out
// rules. Runs the context's clip cannot show are skipped. Derive to draw
// more (selection, marks) around the text.

#include "platform/story/CVisitorLayout.h"

namespace OrvelGDI {
class CRenderContext;
}

namespace Story {

class CVisitorDraw : public CVisitorLayout {
public:
    explicit CVisitorDraw(OrvelGDI::CRenderContext& rc) : m_rc(rc) {}

    bool VisitLine(CColumn& column, const CLine& line, size_t index) override;
    bool VisitRun(CColumn& column, const CLine& line, const CLineRun& run) override;

protected:
    OrvelGDI::CRenderContext& GetRC() const { return m_rc; }

private:
    OrvelGDI::CRenderContext& m_rc;
    bool m_lineVisible = true;
};

} // namespace Story
