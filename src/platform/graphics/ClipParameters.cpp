#include "platform/graphics/ClipParameters.h"

namespace OrvelGDI {

ClipParameters::ClipParameters(const CLineStyle* lineStyle, double feather) : ClipParameters(feather)
{
    if (lineStyle && !lineStyle->IsNone() && lineStyle->GetWidth() > 0)
        m_lineStyle = lineStyle->Clone();
}

ClipParameters::ClipParameters(const ClipParameters& other)
    : m_lineStyle(other.m_lineStyle ? other.m_lineStyle->Clone() : nullptr), m_feather(other.m_feather)
{
}

ClipParameters& ClipParameters::operator=(const ClipParameters& other)
{
    if (this != &other) {
        m_lineStyle = other.m_lineStyle ? other.m_lineStyle->Clone() : nullptr;
        m_feather = other.m_feather;
    }
    return *this;
}

double ClipParameters::GetOuterExtent() const
{
    if (!m_lineStyle)
        return 0;
    // As the line is drawn: wholly inside, wholly outside, or centred on the outline.
    const double width = m_lineStyle->GetWidth();
    if (m_lineStyle->IsAlignInner())
        return 0;
    return m_lineStyle->IsAlignOuter() ? width : width / 2;
}

} // namespace OrvelGDI
