#pragma once
// The fill of device-surface drawing: one colour, or none (outlines only).

#include "platform/graphics/GDITypes.h"

#include <optional>

namespace OrvelGDI {

class CSurfaceBrush {
public:
    CSurfaceBrush() = default; // no colour: nothing is filled
    explicit CSurfaceBrush(COLORREF colour) : m_colour(colour) {}

    bool IsNone() const { return !m_colour; }
    COLORREF GetColour() const { return m_colour.value_or(0); }

private:
    std::optional<COLORREF> m_colour;
};

} // namespace OrvelGDI
