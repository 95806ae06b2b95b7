#pragma once
// Measures text instead of drawing it: the sum of the advances of every
// glyph run the text renderer would draw. A table cell asks it whether its
// text is wider than its column.

#include "text/render/TextRenderer.h"

class TextExtentRenderer : public TextRenderer {
public:
    TextExtentRenderer() : TextRenderer(nullptr) {}

    void ResetExtent() { m_extent = 0; }
    double GetExtent() const { return m_extent; }

protected:
    void FlushRun() override
    {
        m_extent += GetPendingAdvance();
        TextRenderer::FlushRun();
    }
    void DrawRunText(const PendingRun&) override {}
    void DrawSpellingMarks() override {}

private:
    double m_extent = 0;
};
