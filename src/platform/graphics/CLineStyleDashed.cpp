#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/GDITypes.h"

namespace OrvelGDI {

VT_IMPLEMENT_DYNCREATE(CLineStyleSolid, CLineStyle)
VT_IMPLEMENT_DYNCREATE(CLineStyleDashed, CLineStyle)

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

} // namespace OrvelGDI
