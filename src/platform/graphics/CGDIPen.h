#pragma once
// What outlines are stroked with: a line style, its fill and an optional transparency.

#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CLineStyle.h"

namespace OrvelGDI {

class CGDIPen {
public:
    CGDIPen(const CFill& fill, const CFill* transparency, const CLineStyle& style);
    // A solid continuous pen of a colour and width (document units).
    CGDIPen(const CColour& colour, double width);
    CGDIPen(const CGDIPen& other);
    ~CGDIPen();

    static CGDIPen CreateSolidPen(const CColour& colour, double width) { return CGDIPen(colour, width); }
    // The shared pen that strokes nothing.
    static const CGDIPen& GetNull();

    const CGDIBrush& GetPaint() const { return m_paint; }
    const CLineStyle& GetLineStyle() const { return *m_style; }
    bool IsNone() const { return m_paint.IsNone() || m_style->IsNone(); }

private:
    CGDIBrush m_paint;
    std::unique_ptr<CLineStyle> m_style;
};

} // namespace OrvelGDI
