#include "platform/graphics/CRefColour.h"

#include "platform/graphics/CRGBColour.h"

namespace OrvelGDI {

VT_IMPLEMENT_DYNAMIC(CRefColour, CColour)

COLORREF CRefColour::GetUntintedRGB() const
{
    const CColour* c = GetColour();
    return c ? c->GetRGB() : MakeRGB(255, 255, 255);
}

KYMC CRefColour::GetUntintedKYMC() const
{
    const CColour* c = GetColour();
    return c ? c->GetKYMC() : 0;
}

bool CRefColour::IsCMYKPreferred() const
{
    const CColour* c = GetColour();
    return c && c->IsCMYKPreferred();
}

std::unique_ptr<CColour> CRefColour::CloneGDI() const
{
    const CColour* c = GetColour();
    std::unique_ptr<CColour> copy = c ? c->CloneGDI() : std::make_unique<CRGBColour>(MakeRGB(255, 255, 255));
    copy->SetTint(GetTint());
    return copy;
}

bool CRefColour::EqualValue(const CColour& other) const
{
    const CColour* a = GetColour();
    const CColour* b = static_cast<const CRefColour&>(other).GetColour();
    if (!a || !b)
        return a == b;
    return a->IsEqual(*b, kCompareIgnoreName);
}

} // namespace OrvelGDI
