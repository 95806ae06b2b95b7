#include "platform/table/CCellBorder.h"

#include "platform/classlib/OCFF.h"
#include "platform/table/TableArchive.h"

namespace Table {

CCellBorder::CCellBorder(const OrvelGDI::CFill* fill, const OrvelGDI::CLineStyle* style,
                         const OrvelGDI::CFill* transparency)
{
    SetFill(fill);
    SetLineStyle(style);
    SetTransparency(transparency);
}

CCellBorder::CCellBorder(const CCellBorder& other)
    : m_fill(CloneOrNull(other.m_fill)), m_transparency(CloneOrNull(other.m_transparency)),
      m_style(CloneOrNull(other.m_style)), m_hidden(other.m_hidden)
{
}

CCellBorder& CCellBorder::operator=(const CCellBorder& other)
{
    if (this != &other) {
        m_fill = CloneOrNull(other.m_fill);
        m_transparency = CloneOrNull(other.m_transparency);
        m_style = CloneOrNull(other.m_style);
        m_hidden = other.m_hidden;
    }
    return *this;
}

CCellBorder::~CCellBorder() = default;

void CCellBorder::SetFill(const OrvelGDI::CFill* fill)
{
    m_fill = fill ? fill->Clone() : nullptr;
}

void CCellBorder::SetTransparency(const OrvelGDI::CFill* transparency)
{
    m_transparency = transparency ? transparency->Clone() : nullptr;
}

void CCellBorder::SetLineStyle(const OrvelGDI::CLineStyle* style)
{
    m_style = style ? style->Clone() : nullptr;
}

double CCellBorder::GetWidth() const
{
    return m_style && !m_style->IsNone() ? m_style->GetWidth() : 0.0;
}

bool CCellBorder::IsVisible() const
{
    return !m_hidden && m_fill && !m_fill->IsNone() && m_style && !m_style->IsNone();
}

bool CCellBorder::IsEqual(const CCellBorder& other) const
{
    return m_hidden == other.m_hidden && SameOrBothNull(m_fill, other.m_fill) &&
           SameOrBothNull(m_transparency, other.m_transparency) && SameOrBothNull(m_style, other.m_style);
}

void CCellBorder::Serialize(CArchive& ar)
{
    SerializeOwned(ar, m_fill);
    SerializeOwned(ar, m_transparency);
    SerializeOwned(ar, m_style);
    OCFF::SerializeAsBool(ar, m_hidden);
}

} // namespace Table
