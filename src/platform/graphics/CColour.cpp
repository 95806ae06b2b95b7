#include "platform/graphics/CColour.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/GDIPersist.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace OrvelGDI {

VT_IMPLEMENT_DYNAMIC(CColour, CObject)

namespace {

unsigned TintComponent(unsigned c, int tint)
{
    if (tint > 0)
        return c + ((255u - c) * static_cast<unsigned>(tint) + 50u) / 100u;
    if (tint < 0)
        return (c * static_cast<unsigned>(100 + tint) + 50u) / 100u;
    return c;
}

// Inks grow with darkness, so tinting an ink runs the other way round.
unsigned TintInk(unsigned ink, int tint)
{
    return 255u - TintComponent(255u - ink, tint);
}

int ClampTint(int tint)
{
    return std::clamp(tint, static_cast<int>(CColour::kMinTint), static_cast<int>(CColour::kMaxTint));
}

} // namespace

CColour::CColour(std::wstring name, short tint, uint8_t alpha)
    : m_name(std::move(name)), m_tint(static_cast<short>(ClampTint(tint))), m_alpha(alpha)
{
}

KYMC CColour::GetUntintedKYMC() const
{
    return RGBToKYMC(GetUntintedRGB());
}

COLORREF CColour::GetTintedRGB(COLORREF rgb, int tint)
{
    tint = ClampTint(tint);
    return MakeRGB(TintComponent(RedOf(rgb), tint), TintComponent(GreenOf(rgb), tint),
                   TintComponent(BlueOf(rgb), tint));
}

KYMC CColour::GetTintedKYMC(KYMC kymc, int tint)
{
    tint = ClampTint(tint);
    if (tint > 0) // lighter: every ink thins out
        return MakeKYMC(TintInk(CyanOf(kymc), tint), TintInk(MagentaOf(kymc), tint),
                        TintInk(YellowOf(kymc), tint), TintInk(BlackOf(kymc), tint));
    if (tint < 0) // darker: black ink is added
        return MakeKYMC(CyanOf(kymc), MagentaOf(kymc), YellowOf(kymc), TintInk(BlackOf(kymc), tint));
    return kymc;
}

COLORREF CColour::KYMCToRGB(KYMC kymc)
{
    const unsigned k = BlackOf(kymc);
    const auto channel = [k](unsigned ink) { return ((255u - ink) * (255u - k) + 127u) / 255u; };
    return MakeRGB(channel(CyanOf(kymc)), channel(MagentaOf(kymc)), channel(YellowOf(kymc)));
}

KYMC CColour::RGBToKYMC(COLORREF rgb)
{
    const unsigned r = RedOf(rgb), g = GreenOf(rgb), b = BlueOf(rgb);
    const unsigned maxc = std::max({r, g, b});
    const unsigned k = 255u - maxc;
    if (maxc == 0)
        return MakeKYMC(0, 0, 0, 255);
    const auto ink = [maxc](unsigned c) { return ((maxc - c) * 255u + maxc / 2) / maxc; };
    return MakeKYMC(ink(r), ink(g), ink(b), k);
}

double CColour::GetIntensity() const
{
    const COLORREF c = GetRGB();
    return 0.299 * RedOf(c) + 0.587 * GreenOf(c) + 0.114 * BlueOf(c);
}

void CColour::SetTint(short tint)
{
    m_tint = static_cast<short>(ClampTint(tint));
}

std::wstring CColour::GetNameWithTint() const
{
    const short tint = GetTint();
    std::wstring name = GetColourName();
    if (tint == 0)
        return name;
    std::wstring text = (tint > 0 ? L"+" : L"") + std::to_wstring(tint) + L"%";
    return name.empty() ? text : name + L" " + text;
}

bool CColour::IsEqual(const CColour& other, int compare) const
{
    if (compare == kCompareRGB)
        return GetRGB() == other.GetRGB() && GetAlpha() == other.GetAlpha();
    if (GetRuntimeClass() != other.GetRuntimeClass() || GetTint() != other.GetTint()
        || GetAlpha() != other.GetAlpha() || !EqualValue(other))
        return false;
    return compare == kCompareIgnoreName || GetColourName() == other.GetColourName();
}

size_t CColour::GetHash() const
{
    // Names are left out so that equal colours under any comparison hash alike
    // within one kind.
    size_t h = std::hash<std::string_view>()(GetRuntimeClass()->m_lpszClassName);
    h = HashMix(h, ValueHash());
    h = HashMix(h, static_cast<size_t>(GetTint() + 1000));
    return HashMix(h, GetAlpha());
}

void CColour::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    OCFF::Serialize(ar, m_name);
    short tint = m_tint;
    OCFF::Serialize(ar, tint);
    SetTint(tint); // clamped
    OCFF::Serialize(ar, m_alpha);
    OCFF::Serialize(ar, m_schemeIndex);
    if (m_schemeIndex < -1)
        m_schemeIndex = -1;
}

bool CColour::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    if (!m_name.empty() || node->GetSaveDefaults())
        node->AddAttribute(L"name", CVariant(m_name));
    node->AddAttribute(L"tint", CVariant(static_cast<int32_t>(m_tint)));
    node->AddAttribute(L"alpha", CVariant(static_cast<int32_t>(m_alpha)));
    if (m_schemeIndex >= 0 || node->GetSaveDefaults())
        node->AddAttribute(L"schemeIndex", CVariant(static_cast<int32_t>(m_schemeIndex)));
    return true;
}

bool CColour::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    m_name = node->GetAttributeStr(L"name");
    SetTint(static_cast<short>(std::clamp<long>(ReadInt(node, L"tint", 0), kMinTint, kMaxTint)));
    m_alpha = static_cast<uint8_t>(std::clamp<long>(ReadInt(node, L"alpha", 255), 0, 255));
    m_schemeIndex = static_cast<int>(std::clamp<long>(ReadInt(node, L"schemeIndex", -1), -1, 0x7FFFFFFF));
    return true;
}

} // namespace OrvelGDI
