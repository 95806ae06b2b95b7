#pragma once
// Draws the text of a path text object along its curves: the glyphs of each
// curve's story, composed on a straight line, each carried onto the curve
// at the point and angle of its centre. Glyphs that share one placement (a
// straight stretch of the curve) are drawn by one call; on a bend each
// glyph is drawn alone. Highlights follow the glyphs.

#include "objects/text/ArtTextRenderer.h"

class O2DLtGeneral;
class PathTextCurve;
class PathTextObject;

class PathTextRenderer : public ArtTextRenderer {
public:
    PathTextRenderer(PathTextObject& object, OrvelGDI::CRenderContext* rc,
                     std::optional<LinkStyle> documentLinks = std::nullopt);

    // Every curve of the object, in order.
    bool RenderPathText();
    PathTextCurve* GetCurrentCurve() const { return m_curve; }

protected:
    void DrawRunText(const PendingRun& run) override;
    void DrawBackgroundBox(double left, double width) override;
    // Draws glyphs that share one placement on the curve.
    virtual void DrawPlacedRun(const PendingRun& piece, const O2DLtGeneral& placement);
    // Zigzags that follow the curve under the marked stretches.
    void DrawSpellingMarks() override;
    // An object standing in the text is carried onto the curve as a glyph is.
    void DrawPlaceHolder(const Story::CLineRun& run) override;

private:
    PathTextObject& m_path;
    PathTextCurve* m_curve = nullptr;
};
