#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/GDITypes.h"
#include "platform/graphics/GDIPersist.h"

#include <sstream>

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CLineStyleSolid, CLineStyle, VERSIONABLE_SCHEMA | 1)
VT_IMPLEMENT_SERIAL(CLineStyleDashed, CLineStyle, VERSIONABLE_SCHEMA | 1)

CLineStyleDashed::CLineStyleDashed(double width, std::vector<uint16_t> spacing)
    : CLineStyle(width), m_spacing(std::move(spacing))
{
}

std::vector<double> CLineStyleDashed::GetDashLengths() const
{
    std::vector<double> lengths;
    bool any = false;
    for (uint16_t s : m_spacing) {
        lengths.push_back(s / 100.0 * GetWidth());
        any = any || (s != 0 && GetWidth() > 0);
    }
    if (!any)
        lengths.clear();
    else if (lengths.size() % 2) // an odd list repeats with dashes and gaps swapped
        lengths.insert(lengths.end(), lengths.begin(), lengths.end());
    return lengths;
}

bool CLineStyleDashed::IsEqual(const CLineStyle& other) const
{
    return CLineStyle::IsEqual(other) && m_spacing == static_cast<const CLineStyleDashed&>(other).m_spacing;
}

size_t CLineStyleDashed::GetHash() const
{
    size_t h = CLineStyle::GetHash();
    for (uint16_t s : m_spacing)
        h = HashMix(h, s);
    return h;
}

void CLineStyleDashed::Serialize(CArchive& ar)
{
    CLineStyle::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(m_spacing.size());
        for (uint16_t s : m_spacing)
            ar << s;
        return;
    }
    std::vector<uint16_t> spacing(ar.ReadCount(2));
    for (uint16_t& s : spacing)
        ar >> s;
    m_spacing = std::move(spacing);
}

bool CLineStyleDashed::GetProperties(IClassProperty* node) const
{
    if (!CLineStyle::GetProperties(node))
        return false;
    std::wstring text; // "100 50 ..." in percent of the width
    for (uint16_t s : m_spacing)
        text += (text.empty() ? L"" : L" ") + std::to_wstring(s);
    node->AddAttribute(L"spacing", CVariant(text));
    return true;
}

bool CLineStyleDashed::SetProperties(IClassProperty* node)
{
    if (!CLineStyle::SetProperties(node))
        return false;
    std::wistringstream in(node->GetAttributeStr(L"spacing"));
    std::vector<uint16_t> spacing;
    long v = 0;
    while (in >> v) {
        if (v < 0 || v > 0xFFFF)
            return false;
        spacing.push_back(static_cast<uint16_t>(v));
    }
    if (!in.eof())
        return false;
    m_spacing = std::move(spacing);
    return true;
}

} // namespace OrvelGDI
