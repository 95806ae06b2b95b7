#pragma once
// What the interior of shapes is painted with: a fill and an optional transparency.

#include "platform/graphics/CFill.h"

#include <memory>

namespace OrvelGDI {

class CColour;

class CGDIBrush {
public:
    // Copies of the fill and transparency are kept; a null transparency means opaque.
    explicit CGDIBrush(const CFill& fill, const CFill* transparency = nullptr);
    // A solid brush of a colour with an alpha (255 opaque).
    explicit CGDIBrush(const CColour& colour, uint8_t alpha = 255);
    CGDIBrush(const CGDIBrush& other);
    ~CGDIBrush();

    static CGDIBrush CreateSolidBrush(const CColour& colour) { return CGDIBrush(colour); }

    const CFill& GetFill() const { return *m_fill; }
    // Null when the brush is opaque.
    const CFill* GetTransparency() const { return m_transparency.get(); }
    bool IsNone() const { return m_fill->IsNone(); }

private:
    std::unique_ptr<CFill> m_fill;
    std::unique_ptr<CFill> m_transparency;
};

} // namespace OrvelGDI
