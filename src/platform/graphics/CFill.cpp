#include "platform/graphics/CFill.h"

#include "platform/geometry/O2DLtBase.h"
#include "platform/graphics/CColour.h"
#include "platform/graphics/CColourMapper.h"
#include "platform/graphics/CColourVisitor.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/GDIPersist.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace OrvelGDI {

VT_IMPLEMENT_DYNAMIC(CFill, CObject)

void CFill::Transform(const O2DLtBase&) {}

void CFill::Transform(const O2DDblRect& from, const O2DDblRect& to)
{
    const double sx = from.Width() != 0 ? to.Width() / from.Width() : 1.0;
    const double sy = from.Height() != 0 ? to.Height() / from.Height() : 1.0;
    Transform(O2DLtBase(sx, 0, to.left - from.left * sx, 0, sy, to.top - from.top * sy));
}

void CFill::SetShade(short shade)
{
    m_shade = static_cast<short>(std::clamp<int>(shade, -100, 100));
}

bool CFill::IsEqual(const CFill& other) const
{
    return GetRuntimeClass() == other.GetRuntimeClass() && m_shade == other.m_shade && EqualValue(other);
}

size_t CFill::GetHash() const
{
    size_t h = std::hash<std::string_view>()(GetRuntimeClass()->m_lpszClassName);
    return HashMix(HashMix(h, static_cast<size_t>(m_shade + 1000)), ValueHash());
}

void CFill::ResolveColour(const CColour& colour, short shade, const CPaintOptions& options, double rgba[4])
{
    const CColour& source = options.recolour ? *options.recolour : colour;
    COLORREF rgb = CColour::GetTintedRGB(source.GetRGB(), shade);
    if (options.shade)
        rgb = CColour::GetTintedRGB(rgb, options.shade);
    if (options.mapper)
        rgb = options.mapper->Map(rgb);
    rgba[0] = RedOf(rgb) / 255.0;
    rgba[1] = GreenOf(rgb) / 255.0;
    rgba[2] = BlueOf(rgb) / 255.0;
    rgba[3] = colour.GetAlpha() / 255.0 * options.opacity;
}

void CFill::Serialize(CArchive& ar)
{
    int schema = 0;
    OCFF::SerializeSchema(ar, schema);
    short shade = m_shade;
    OCFF::Serialize(ar, shade);
    SetShade(shade);
}

bool CFill::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    if (m_shade != 0 || node->GetSaveDefaults())
        node->AddAttribute(L"shade", CVariant(static_cast<int32_t>(m_shade)));
    return true;
}

bool CFill::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    SetShade(static_cast<short>(std::clamp<long>(ReadInt(node, L"shade", 0), -100, 100)));
    return true;
}

const CFill& CFill::GetNull()
{
    static const CFillNone none;
    return none;
}

namespace {

// Folds a shade into each colour's tint: towards white or black from where the tint already is.
class ShadeFolder : public CColourVisitor {
public:
    explicit ShadeFolder(int shade) : m_shade(shade) {}
    void VisitColour(std::unique_ptr<CColour>& colour) override
    {
        if (!colour)
            return;
        const int t = colour->GetTint();
        int tint;
        if (t == 0)
            tint = m_shade;
        else if (m_shade > 0)
            tint = t + (100 - t) * m_shade / 100;
        else
            tint = t + (t + 100) * m_shade / 100;
        colour->SetTint(static_cast<short>(tint));
    }

private:
    int m_shade;
};

} // namespace

std::unique_ptr<CFill> CFill::LoseShadeFill(std::unique_ptr<CFill> fill)
{
    if (!fill || fill->GetShade() == 0)
        return fill;
    auto copy = fill->Clone();
    ShadeFolder folder(copy->GetShade());
    copy->Accept(folder);
    copy->SetShade(0);
    return copy;
}

} // namespace OrvelGDI
