#pragma once
// The size preview of the text tools: while a text rectangle is dragged,
// the outline of a capital "A" in the default text font stands on the
// rectangle's bottom edge, scaled so that its em height is the rectangle's.
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DPolyCurve.h"

#include <cstdint>

class KendrelView;
namespace OrvelGDI {
class CRenderContext;
}
namespace Story {
class CRoot;
}

class ArtTextPreview {
public:
    // Builds the letter in the root's default text font (the program's
    // default font without a root); keeps the view and the colour.
    void Prepare(KendrelView* view, const Story::CRoot* root, uint32_t colour);
    // Draws the letter in the paper rectangle; with invalidate, has the area
    // it covers repainted instead.
    void Draw(OrvelGDI::CRenderContext& rc, const CRect& rect, bool invalidate);
    void Clear() { m_outline = O2DPolyCurve(); }

    bool IsEmpty() const { return m_outline.IsEmpty(); }
    double GetFontHeight() const { return m_fontHeight; }
    // The letter placed in the rectangle (paper units).
    O2DPolyCurve Placed(const CRect& rect) const;
    // What a repaint must cover: the rectangle and the letter, each one
    // pixel larger all round. Empty when nothing would be drawn.
    CRect InvalidArea(const CRect& rect) const;

private:
    double OnePixel() const;

    O2DPolyCurve m_outline; // the letter at its size, baseline on y = 0
    double m_fontHeight = 0;
    uint32_t m_colour = 0;
    KendrelView* m_view = nullptr;
};
