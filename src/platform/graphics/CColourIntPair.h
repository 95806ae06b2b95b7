#pragma once
// A gradient key: a colour at a position from 0 (start) to 10000 (end).

#include "platform/graphics/CColour.h"

#include <memory>

namespace OrvelGDI {

class CColourIntPair {
public:
    static constexpr int kEnd = 10000;

    CColourIntPair(const CColour& colour, int position) : m_colour(colour.Clone()), m_position(position) {}
    CColourIntPair(const CColourIntPair& o) : m_colour(o.m_colour->Clone()), m_position(o.m_position) {}
    CColourIntPair& operator=(const CColourIntPair& o)
    {
        if (this != &o) {
            m_colour = o.m_colour->Clone();
            m_position = o.m_position;
        }
        return *this;
    }
    CColourIntPair(CColourIntPair&&) noexcept = default;
    CColourIntPair& operator=(CColourIntPair&&) noexcept = default;

    const CColour& GetColour() const { return *m_colour; }
    std::unique_ptr<CColour>& ColourRef() { return m_colour; }
    void SetColour(const CColour& colour) { m_colour = colour.Clone(); }
    int GetPosition() const { return m_position; }
    void SetPosition(int position) { m_position = position; }
    bool operator==(const CColourIntPair& o) const
    {
        return m_position == o.m_position && m_colour->IsEqual(*o.m_colour);
    }

private:
    std::unique_ptr<CColour> m_colour;
    int m_position;
};

} // namespace OrvelGDI
