#include "text/ColourAtt.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "text/AttFill.h"

using Story::CColorAtt;
VT_IMPLEMENT_SERIAL(ColourAtt, CColorAtt, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t kFillKey[] = L"Fill";
constexpr unsigned kBlackName = 1944;

std::unique_ptr<OrvelGDI::CFill> NoFill()
{
    return std::make_unique<OrvelGDI::CFillNone>();
}

} // namespace

ColourAtt::ColourAtt() : ColourAtt(OrvelGDI::CRGBColour(0, OCResString(kBlackName).AsCString())) {}

ColourAtt::ColourAtt(OrvelGDI::COLORREF rgb) : ColourAtt(OrvelGDI::CRGBColour(rgb)) {}

ColourAtt::ColourAtt(const OrvelGDI::CColour& colour)
    : m_colour(colour.Clone()), m_fill(std::make_unique<OrvelGDI::CFillSolid>(colour))
{
}

ColourAtt::ColourAtt(const OrvelGDI::CFill& fill) : m_colour(AttFill::ColourFromFill(&fill)), m_fill(fill.Clone()) {}

ColourAtt::ColourAtt(const ColourAtt& other)
    : IPropHandler(other), CColorAtt(other), m_colour(other.m_colour->Clone()),
      m_fill(other.m_fill ? other.m_fill->Clone() : nullptr)
{
}

ColourAtt::~ColourAtt() = default;

OrvelGDI::COLORREF ColourAtt::SetRGB(OrvelGDI::COLORREF rgb)
{
    const OrvelGDI::COLORREF previous = GetRGB();
    const OrvelGDI::CRGBColour colour(rgb);
    m_fill = std::make_unique<OrvelGDI::CFillSolid>(colour);
    m_colour = colour.Clone();
    return previous;
}

bool ColourAtt::IsEqual(const Story::CAtt& other) const
{
    return this == &other ||
           (CColorAtt::IsEqual(other) &&
            AttFill::Equal(m_fill.get(), static_cast<const ColourAtt&>(other).m_fill.get()));
}

void ColourAtt::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring() || schema >= 1) {
        AttFill::Serialize(ar, m_fill, NoFill);
        if (!ar.IsStoring())
            m_colour = AttFill::ColourFromFill(m_fill.get());
        return;
    }
    std::unique_ptr<OrvelGDI::CColour> colour(
        static_cast<OrvelGDI::CColour*>(ar.ReadNewObject(OrvelGDI::CColour::GetThisClass())));
    if (!colour)
        throw CArchiveException(CArchiveException::genericException);
    m_fill = std::make_unique<OrvelGDI::CFillSolid>(*colour);
    m_colour = std::move(colour);
}

bool ColourAtt::GetProperties(IClassProperty* node) const
{
    AttFill::Write(node, kFillKey, m_fill.get());
    return true;
}

bool ColourAtt::SetProperties(IClassProperty* node)
{
    AttFill::Read(node, kFillKey, m_fill, NoFill);
    m_colour = AttFill::ColourFromFill(m_fill.get());
    return true;
}
