#include "platform/graphics/CGDIPen.h"

#include "platform/graphics/CLineStyleSolid.h"

namespace OrvelGDI {

CGDIPen::CGDIPen(const CFill& fill, const CFill* transparency, const CLineStyle& style)
    : m_paint(fill, transparency), m_style(style.Clone())
{
}

CGDIPen::CGDIPen(const CColour& colour, double width)
    : m_paint(colour), m_style(std::make_unique<CLineStyleSolid>(width))
{
}

CGDIPen::CGDIPen(const CGDIPen& other) : m_paint(other.m_paint), m_style(other.m_style->Clone()) {}

CGDIPen::~CGDIPen() = default;

const CGDIPen& CGDIPen::GetNull()
{
    static const CGDIPen none(CFill::GetNull(), nullptr, CLineStyle::GetNull());
    return none;
}

} // namespace OrvelGDI
