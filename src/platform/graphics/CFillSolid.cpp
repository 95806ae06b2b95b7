#include "platform/graphics/CFillSolid.h"

#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/GDIPersist.h"
#include "platform/classlib/OCFF.h"

#include <cairo.h>

#include <algorithm>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CFillSolid, CFill, VERSIONABLE_SCHEMA | 1)

CFillSolid::CFillSolid() : m_colour(std::make_unique<CRGBColour>(0)) {}

CFillSolid::CFillSolid(const CColour& colour, std::wstring name, uint8_t alpha)
    : m_colour(colour.Clone()), m_name(std::move(name)), m_alpha(alpha)
{
}

CFillSolid::CFillSolid(const CFillSolid& other)
    : CFill(other), m_colour(other.m_colour->Clone()), m_name(other.m_name), m_alpha(other.m_alpha)
{
}

CFillSolid& CFillSolid::operator=(const CFillSolid& other)
{
    if (this != &other) {
        CFill::operator=(other);
        m_colour = other.m_colour->Clone();
        m_name = other.m_name;
        m_alpha = other.m_alpha;
    }
    return *this;
}

CFillSolid::~CFillSolid() = default;

void CFillSolid::SetColour(const CColour& colour)
{
    m_colour = colour.Clone();
}

void CFillSolid::Accept(CColourVisitor& visitor)
{
    visitor.VisitColour(m_colour);
    if (!m_colour) // a visitor that drops the colour leaves black, never a dangling fill
        m_colour = std::make_unique<CRGBColour>(0);
}

cairo_pattern_t* CFillSolid::CreatePattern(const CPaintOptions& options) const
{
    double rgba[4];
    ResolveColour(*m_colour, GetShade(), options, rgba);
    rgba[3] *= m_alpha / 255.0;
    if (IsTransparency()) // opacity is the colour's grey level
        return cairo_pattern_create_rgba(0, 0, 0, rgba[0] * rgba[3]);
    return cairo_pattern_create_rgba(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void CFillSolid::Serialize(CArchive& ar)
{
    CFill::Serialize(ar);
    if (ar.IsStoring())
        ar << m_colour.get();
    else
        m_colour = ReadOwned<CColour>(ar);
    OCFF::Serialize(ar, m_name);
    OCFF::Serialize(ar, m_alpha);
}

bool CFillSolid::GetProperties(IClassProperty* node) const
{
    if (!CFill::GetProperties(node) || !WriteChild(node, L"colour", *m_colour))
        return false;
    if (!m_name.empty() || node->GetSaveDefaults())
        node->AddAttribute(L"name", CVariant(m_name));
    if (m_alpha != 255 || node->GetSaveDefaults())
        node->AddAttribute(L"alpha", CVariant(static_cast<int32_t>(m_alpha)));
    return true;
}

bool CFillSolid::SetProperties(IClassProperty* node)
{
    if (!CFill::SetProperties(node))
        return false;
    auto colour = ReadChild<CColour>(node, L"colour");
    if (!colour)
        return false;
    m_colour = std::move(colour);
    m_name = node->GetAttributeStr(L"name");
    m_alpha = static_cast<uint8_t>(std::clamp<long>(ReadInt(node, L"alpha", 255), 0, 255));
    return true;
}

bool CFillSolid::EqualValue(const CFill& other) const
{
    const auto& o = static_cast<const CFillSolid&>(other);
    return m_alpha == o.m_alpha && m_name == o.m_name && m_colour->IsEqual(*o.m_colour);
}

size_t CFillSolid::ValueHash() const
{
    return HashMix(m_colour->GetHash(), m_alpha);
}

} // namespace OrvelGDI
