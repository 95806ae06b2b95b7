#include "objects/decoration/DecorationObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/PictureBox.h"
#include "platform/geometry/O2DDblRect.h"
#include "platform/geometry/O2DLtTranslate.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/VADBitmapResource.h"
#include "platform/kernel/CVariant.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <locale>
#include <sstream>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(DecorationObject, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr float kThird = 1.0f / 3.0f;
// Thicknesses stay far inside the coordinate range whatever a damaged file holds.
constexpr double kLargestThickness = 1 << 30;

int32_t ToUnits(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int32_t>(std::clamp(v, -kLargestThickness, kLargestThickness));
}

int32_t Moved(int32_t edge, int64_t by)
{
    return static_cast<int32_t>(std::clamp<int64_t>(edge + by, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

bool ValidRatio(double r)
{
    return std::isfinite(r) && r >= 0 && r <= 1;
}

std::wstring RatiosText(const DecorationObject::Ratios& ratios)
{
    std::wostringstream text;
    text.imbue(std::locale::classic());
    text.precision(9); // a float's every digit
    for (size_t i = 0; i < ratios.size(); ++i)
        text << (i ? L" " : L"") << ratios[i];
    return text.str();
}

// Up to four values from the front of the text; reading stops at the first
// that is not a ratio.
void ReadRatios(const std::wstring& textValue, DecorationObject::Ratios& ratios)
{
    std::wistringstream text(textValue);
    text.imbue(std::locale::classic());
    for (float& r : ratios) {
        double v = 0;
        if (!(text >> v) || !ValidRatio(v))
            return;
        r = static_cast<float>(v);
    }
}

// The span the border art is stretched over along one axis under the
// proportional rule: `size` is the rectangle's extent, a and b the ratios of
// the near and far edge, e the share of the border outside the owner's box.
double ProportionalSpan(double size, double a, double b, bool nearDrawn, bool farDrawn, double e, bool outward)
{
    double denominator;
    if (outward)
        denominator = 1 - (a + b);
    else if (nearDrawn && farDrawn)
        denominator = e == 1 ? 1 : 1 - e * (a + b);
    else if (farDrawn)
        denominator = 1 - a - (e < 1 ? e * b : 0);
    else
        denominator = 1 - b - (e < 1 ? e * a : 0);
    return denominator > 0 ? size / denominator : 0;
}

} // namespace

DecorationObject::DecorationObject()
{
    SetDefaults();
}

DecorationObject::DecorationObject(VADBitmapResource* resource)
{
    SetDefaults();
    m_resource = resource;
    PrepareTiles();
}

DecorationObject::DecorationObject(const DecorationObject& other)
    : DrawObject(other), m_flags(other.m_flags), m_weight(other.m_weight), m_ratios(other.m_ratios),
      m_texture(other.m_texture), m_resource(other.m_resource), m_displayName(other.m_displayName)
{
}

DecorationObject::~DecorationObject() = default;

void DecorationObject::SetDefaults()
{
    m_flags = kDefaultFlags;
    m_weight = kDefaultWeight;
    m_ratios = {kThird, kThird, kThird, kThird};
    m_displayName.clear();
}

bool DecorationObject::HasTiledContent() const
{
    // A picture not cut yet counts as one tile: PrepareTiles cuts it.
    return m_resource && m_resource->GetOverallBitmap();
}

double DecorationObject::PictureAspect() const
{
    if (!m_resource)
        return 1;
    // The size is kept once known: no need to hold the pixels for it.
    const Kernel::PixelSize size = m_resource->GetOriginalSize();
    if (size.cx <= 0 || size.cy <= 0)
        return 1;
    return double(size.cx) / size.cy;
}

void DecorationObject::PrepareTiles()
{
    if (!HasTiledContent())
        return;
    Kernel::CPtr<CLtBitmap> whole = m_resource->GetOverallBitmap();
    const int32_t w = whole->GetWidth(), h = whole->GetHeight();
    if (m_resource->GetTileCount() != 9) {
        Kernel::CPtr<VADBitmapResource> cut(new VADBitmapResource(m_resource->GetManager()));
        cut->SetFileName(m_resource->GetFileName());
        if (!cut->CreateFromBitmap(*whole, w / 3, w / 3, h / 3, h / 3)) {
            m_resource.reset();
            m_texture.reset();
            return;
        }
        m_resource = cut;
    }
    const Kernel::CPtr<CLtBitmap> topLeft = m_resource->GetBitmapTileAtIndex(VADBitmapResource::kTopLeft);
    const Kernel::CPtr<CLtBitmap> topRight = m_resource->GetBitmapTileAtIndex(VADBitmapResource::kTopRight);
    const Kernel::CPtr<CLtBitmap> bottomLeft = m_resource->GetBitmapTileAtIndex(VADBitmapResource::kBottomLeft);
    if (!topLeft || !topRight || !bottomLeft) {
        m_resource.reset();
        m_texture.reset();
        return;
    }
    const bool transparent = whole->IsTransparent();
    TextureOptions options;
    options.sourceFormat = transparent ? 3 : 2;
    options.outputFormat = IsMaskDecoration() ? 0 : options.sourceFormat;
    m_texture = options;
    const Ratios ratios{float(double(topLeft->GetWidth()) / w), float(double(topRight->GetWidth()) / w),
                        float(double(topLeft->GetHeight()) / h), float(double(bottomLeft->GetHeight()) / h)};
    if (ratios != m_ratios) {
        m_ratios = ratios;
        Invalidate();
    }
}

void DecorationObject::SetBorderFlags(uint32_t flags)
{
    if (flags == m_flags)
        return;
    // The output format follows the mask bit.
    if ((flags ^ m_flags) & kMask)
        m_texture.reset();
    m_flags = flags;
    Invalidate();
}

void DecorationObject::SetWeight(uint32_t weight)
{
    if (weight == m_weight)
        return;
    m_weight = weight;
    Invalidate();
}

bool DecorationObject::SetTileRatios(const Ratios& ratios)
{
    if (!std::all_of(ratios.begin(), ratios.end(), [](float r) { return ValidRatio(r); }))
        return false;
    if (ratios != m_ratios) {
        m_ratios = ratios;
        Invalidate();
    }
    return true;
}

void DecorationObject::AdjustRectForBorder(CRect& rect, bool outward, uint32_t flags, uint32_t weight,
                                           const Ratios& r, double aspect)
{
    const uint32_t position = (flags & kPositionMask) >> kPositionShift;
    double left = 0, right = 0, top = 0, bottom = 0;
    if ((flags & kRuleMask) == kProportional) {
        if (position == 2)
            return;
        const double e = position == 0 ? 1.0 : 0.5;
        const double spanX = ProportionalSpan(std::fabs(double(rect.Width())), r[0], r[1], flags & kLeft,
                                              flags & kRight, e, outward);
        const double spanY = ProportionalSpan(std::fabs(double(rect.Height())), r[2], r[3], flags & kTop,
                                              flags & kBottom, e, outward);
        // Halves round upward.
        left = std::floor(e * r[0] * spanX + 0.5);
        right = std::floor(e * r[1] * spanX + 0.5);
        top = std::floor(e * r[2] * spanY + 0.5);
        bottom = std::floor(e * r[3] * spanY + 0.5);
    } else {
        if (position == 2)
            return;
        if (!std::isfinite(aspect) || aspect <= 0)
            aspect = 1;
        // In units of the picture's height, the thinnest edge becomes the weight.
        double v[4] = {aspect * r[0], aspect * r[1], r[2], r[3]};
        const double smallest = *std::min_element(v, v + 4);
        const double factor = position == 1 ? 0.5 : 1.0;
        for (double& x : v)
            x = smallest > 0 ? std::trunc(x / smallest * weight * factor) : 0;
        left = v[0];
        right = v[1];
        top = v[2];
        bottom = v[3];
    }
    int64_t l = ToUnits(left), t = ToUnits(top), rt = ToUnits(right), b = ToUnits(bottom);
    if (!outward) {
        l = -l;
        t = -t;
        rt = -rt;
        b = -b;
    }
    if (rect.left > rect.right) {
        l = -l;
        rt = -rt;
    }
    if (rect.top > rect.bottom) {
        t = -t;
        b = -b;
    }
    if (flags & kLeft)
        rect.left = Moved(rect.left, -l);
    if (flags & kTop)
        rect.top = Moved(rect.top, -t);
    if (flags & kRight)
        rect.right = Moved(rect.right, rt);
    if (flags & kBottom)
        rect.bottom = Moved(rect.bottom, b);
}

void DecorationObject::AdjustOwnerRect(CRect& rect, bool outward) const
{
    if (IsMaskDecoration())
        return;
    AdjustRectForBorder(rect, outward, m_flags, m_weight, m_ratios, PictureAspect());
}

void DecorationObject::InitialiseInRect(const CRect& rect)
{
    const CRect r = rect.Normalized();
    SetSize(r.Size());
    SetTransform(O2DLtGeneral(O2DLtTranslate(r.left, r.top)));
    SetScale(O2DLtScale());
    Invalidate(kInvalidateDelay);
}

void DecorationObject::Transform(const O2DLtBase& t, bool flag)
{
    DrawObject::Transform(t, flag);
    if (!(m_flags & kWeightFollowsTransform))
        return;
    const double scale = std::min(std::hypot(t.GetM11(), t.GetM21()), std::hypot(t.GetM12(), t.GetM22()));
    // A transform without extent leaves the object as it was, so the weight too.
    if (scale > 0 && std::isfinite(scale))
        m_weight = static_cast<uint32_t>(std::min(std::trunc(m_weight * scale), double(UINT32_MAX)));
}

void DecorationObject::ApplyScale(const O2DLtScale& scale)
{
    AddScale(scale);
    DrawObject::ApplyScale(scale);
}

void DecorationObject::RecalcBounds()
{
    DrawObject::RecalcBounds();
    const CSize size = GetObjectSize();
    CRect inner(0, 0, size.cx, size.cy);
    GetScale().ApplyTo(inner);
    CRect outer = inner;
    AdjustOwnerRect(outer, true);
    SetPathBBox(inner);
    SetBoxes(outer, inner, outer);
}

void DecorationObject::DrawArt(CRenderContext& rc, const CRect& rect, const Ratios& ratios, uint32_t weight,
                               uint32_t flags, bool boxInEveryMode)
{
    if (m_texture && m_resource && rc.DrawTiledBorder(*m_resource, O2DDblRect(rect), ratios.data(), weight, flags))
        return;
    const int mode = rc.GetDrawMode();
    if (!boxInEveryMode && (mode == 2 || mode == 3))
        return;
    PictureBox::Draw(rc, rect, m_resource ? m_resource->GetFileName().wstring() : std::wstring());
}

int DecorationObject::Render(CRenderContext& rc)
{
    if (!m_texture && HasTiledContent())
        PrepareTiles();
    const int aborted = DrawObject::Render(rc);
    DrawArt(rc, GetBBox(), m_ratios, m_weight, m_flags, false);
    return aborted;
}

void DecorationObject::DrawDecoration(CRenderContext& rc, const CRect* rect, const Ratios* ratios,
                                      const uint32_t* weight, const uint32_t* flags)
{
    if (!m_texture && HasTiledContent())
        PrepareTiles();
    DrawObject::Render(rc);
    if (!m_texture)
        return;
    DrawArt(rc, rect ? *rect : GetBBox(), ratios ? *ratios : m_ratios, weight ? *weight : m_weight,
            flags ? *flags : m_flags, true);
}

bool DecorationObject::RenderDecorationToBitmap(const O2DLtBase& transform, CLtBitmap& bitmap)
{
    if (!m_texture && HasTiledContent())
        PrepareTiles();
    if (!m_texture || !m_resource)
        return false;
    CRect r = GetBBox();
    // A mask decoration keeps its owner's box; the art lies round it.
    if (IsMaskDecoration())
        AdjustRectForBorder(r, true, m_flags, m_weight, m_ratios, PictureAspect());
    return CRenderContext::DrawTiledBorderToBitmap(*m_resource, O2DDblRect(r), m_ratios.data(), m_weight, m_flags,
                                                   transform, bitmap);
}

bool DecorationObject::AcceptResource(DocResource* resource)
{
    auto* art = dynamic_cast<VADBitmapResource*>(resource);
    if (!art)
        return false;
    m_resource = art;
    m_texture.reset();
    PrepareTiles();
    Invalidate();
    return true;
}

DocResource* DecorationObject::GetTileResource() const
{
    return m_resource.get();
}

bool DecorationObject::IsSameDecoration(const DrawObject& other) const
{
    const auto* o = dynamic_cast<const DecorationObject*>(&other);
    if (!o || o->m_flags != m_flags || o->m_weight != m_weight || o->m_resource != m_resource ||
        o->m_ratios != m_ratios)
        return false;
    const CRect a = const_cast<DecorationObject*>(this)->GetBBox();
    const CRect b = const_cast<DecorationObject*>(o)->GetBBox();
    const auto near = [](int32_t x, int32_t y) { return std::llabs(int64_t(x) - y) < 2; };
    return near(a.left, b.left) && near(a.top, b.top) && near(a.right, b.right) && near(a.bottom, b.bottom);
}

bool DecorationObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const DecorationObject&>(other); // same class, checked above
    const bool sameArt =
        m_resource == o.m_resource || (m_resource && o.m_resource && *m_resource == *o.m_resource);
    return sameArt && m_flags == o.m_flags && m_ratios == o.m_ratios && m_weight == o.m_weight &&
           m_displayName == o.m_displayName;
}

bool DecorationObject::GetProperties(IClassProperty* bag) const
{
    DrawObject::GetProperties(bag);
    if (m_resource)
        WritePropertyObject(bag, L"VADBitmapResource", m_resource.get());
    else if (bag->GetSaveDefaults())
        WritePropertyObject(bag, L"VADBitmapResource", nullptr, PROP_WRITE_EMPTY);
    bag->AddAttribute(L"BorderFlags", CVariant(m_flags));
    bag->AddAttribute(L"TileRatios", CVariant(RatiosText(m_ratios)));
    bag->AddAttribute(L"weight", CVariant(m_weight));
    PropWriteString(bag, L"displayName", m_displayName);
    return true;
}

bool DecorationObject::SetProperties(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    m_resource.reset();
    m_texture.reset();
    if (bag->GetChild(L"VADBitmapResource")) {
        VADBitmapResource* art = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"VADBitmapResource", art, nullptr, error))
            m_resource = art;
    }
    PropReadInt(bag, L"BorderFlags", m_flags, 0u);
    CVariant ratios;
    if (bag->GetAttribute(L"TileRatios", ratios))
        ReadRatios(ratios.ToString(), m_ratios);
    PropReadInt(bag, L"weight", m_weight, 0u);
    PropReadStringOrEmpty(bag, L"displayName", m_displayName);
    return true;
}
