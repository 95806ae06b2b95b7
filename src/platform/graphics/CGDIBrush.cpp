#include "platform/graphics/CGDIBrush.h"

#include "platform/graphics/CFillSolid.h"

namespace OrvelGDI {

namespace {

std::unique_ptr<CFill> CloneTransparency(const CFill* t)
{
    // A none transparency changes nothing, and one that cannot draw (no keys,
    // no picture) is taken as none rather than hiding what it applies to;
    // dropping them spares a group per shape.
    return t && !t->IsNone() && t->IsValid() ? t->Clone() : nullptr;
}

} // namespace

CGDIBrush::CGDIBrush(const CFill& fill, const CFill* transparency)
    : m_fill(fill.Clone()), m_transparency(CloneTransparency(transparency))
{
}

CGDIBrush::CGDIBrush(const CColour& colour, uint8_t alpha) : m_fill(std::make_unique<CFillSolid>(colour, L"", alpha)) {}

CGDIBrush::CGDIBrush(const CGDIBrush& other)
    : m_fill(other.m_fill->Clone()), m_transparency(CloneTransparency(other.m_transparency.get()))
{
}

CGDIBrush::~CGDIBrush() = default;

} // namespace OrvelGDI
