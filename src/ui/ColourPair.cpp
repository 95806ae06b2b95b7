#include "ui/ColourPair.h"

#include "platform/graphics/CColour.h"

ColourPair::ColourPair(const OrvelGDI::CColour* first, const OrvelGDI::CColour* second)
    : m_first(first ? first->Clone() : nullptr), m_second(second ? second->Clone() : nullptr)
{
}

ColourPair::~ColourPair() = default;

OrvelGDI::CColour* ColourPair::ReplaceSecond(const OrvelGDI::CColour& colour)
{
    m_second = colour.Clone();
    return m_second.get();
}
