#include "platform/raster/effects/CLayerEffects.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/raster/effects/COutlineEffect.h"
#include "platform/raster/effects/EffectCompositing.h"
#include "platform/raster/effects/EffectRenderer.h"

VT_IMPLEMENT_SERIAL(CLayerEffects, CObject, VERSIONABLE_SCHEMA | 1)

void CLayerEffects::RegisterClasses()
{
    CRuntimeClass::Register(RUNTIME_CLASS(CLayerEffects));
}

CLayerEffects::CLayerEffects() = default;
CLayerEffects::~CLayerEffects() = default;

CLayerEffects::CLayerEffects(const CLayerEffects& other)
    : IPropHandler(), CObject(), m_scale(other.m_scale), m_rotation(other.m_rotation),
      m_scaleWithObject(other.m_scaleWithObject), m_drawNoObject(other.m_drawNoObject)
{
    for (int k = 0; k < LayerEffect::kCount; ++k)
        if (other.m_effects[k])
            m_effects[k] = other.m_effects[k]->Clone();
}

CLayerEffects& CLayerEffects::operator=(const CLayerEffects& other)
{
    if (this != &other) {
        SetEffects(other);
        m_scale = other.m_scale;
        m_rotation = other.m_rotation;
    }
    return *this;
}

CLayerEffect* CLayerEffects::GetEffect(int kind) const
{
    return kind >= 0 && kind < LayerEffect::kCount ? m_effects[kind].get() : nullptr;
}

CLayerEffect* CLayerEffects::EditEffect(int kind)
{
    if (kind < 0 || kind >= LayerEffect::kCount)
        return nullptr;
    if (!m_effects[kind])
        m_effects[kind] = CLayerEffect::Create(kind);
    InvalidateInput();
    return m_effects[kind].get();
}

void CLayerEffects::SetEffect(const CLayerEffect& effect)
{
    const int kind = effect.GetKind();
    if (kind >= 0 && kind < LayerEffect::kCount && m_effects[kind].get() != &effect)
        m_effects[kind] = effect.Clone();
}

void CLayerEffects::RemoveEffect(int kind)
{
    if (kind >= 0 && kind < LayerEffect::kCount)
        m_effects[kind].reset();
}

void CLayerEffects::SetEffects(const CLayerEffects& other)
{
    if (this == &other)
        return;
    for (int k = 0; k < LayerEffect::kCount; ++k)
        m_effects[k] = other.m_effects[k] ? other.m_effects[k]->Clone() : nullptr;
    m_scaleWithObject = other.m_scaleWithObject;
    m_drawNoObject = other.m_drawNoObject;
    InvalidateInput();
}

void CLayerEffects::Clear()
{
    for (auto& e : m_effects)
        e.reset();
    Clean();
}

void CLayerEffects::CopyOuterEffects(const CLayerEffects& from)
{
    if (this == &from)
        return;
    for (int k = 0; k < LayerEffect::kCount; ++k) {
        const CLayerEffect* e = from.m_effects[k].get();
        if (e && !e->IsInner())
            m_effects[k] = e->Clone();
    }
}

bool CLayerEffects::IsAnyEnabled() const
{
    return std::any_of(m_effects.begin(), m_effects.end(), [](const auto& e) { return e && e->IsEnabled(); });
}

bool CLayerEffects::HasInnerEffects() const
{
    return std::any_of(m_effects.begin(), m_effects.end(),
                       [](const auto& e) { return e && e->IsEnabled() && e->IsInner(); });
}

bool CLayerEffects::HasOuterEffects() const
{
    return std::any_of(m_effects.begin(), m_effects.end(),
                       [](const auto& e) { return e && e->IsEnabled() && !e->IsInner(); });
}

void CLayerEffects::SetScale(double scale)
{
    if (scale > 0 && std::isfinite(scale) && scale != m_scale) {
        m_scale = scale;
        InvalidateInput();
    }
}

void CLayerEffects::ScaleBy(double factor)
{
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    for (auto& e : m_effects)
        if (e)
            e->ScaleBy(factor);
}

Kernel::PixelRect CLayerEffects::GetVisibleArea(const Kernel::PixelRect& rect) const
{
    if (!IsAnyEnabled())
        return rect;
    const Kernel::PixelRect m = EffectRenderer::Margins(*this, rect);
    return {rect.left - m.left, rect.top - m.top, rect.right + m.right, rect.bottom + m.bottom};
}

bool CLayerEffects::IsEqual(const CLayerEffects& other, uint32_t flags) const
{
    if (this == &other)
        return true;
    if (!(flags & kIgnoreScale) && m_scale != other.m_scale)
        return false;
    // The draw-no-object switch is a rendering choice, not part of the look.
    if (m_scaleWithObject != other.m_scaleWithObject)
        return false;
    for (int k = 0; k < LayerEffect::kCount; ++k) {
        const CLayerEffect* a = m_effects[k].get();
        const CLayerEffect* b = other.m_effects[k].get();
        if (!a != !b)
            return false;
        if (a && !a->IsEqual(*b))
            return false;
    }
    return true;
}

bool CLayerEffects::Open(const Kernel::CBaseBitmap& source)
{
    if (!m_renderer)
        m_renderer = std::make_unique<EffectRenderer>();
    try {
        return m_renderer->SetSource(source);
    } catch (const std::bad_alloc&) {
        m_renderer->Reset();
        return false;
    }
}

bool CLayerEffects::PreProcess(const Kernel::CBaseBitmap& source)
{
    if (m_renderer && m_renderer->HasSource())
        return true;
    return Open(source);
}

namespace {

// A target pixel as valid premultiplied colour (a clear to a colour with
// alpha 0 leaves no colour behind).
inline void Premultiplied(const uint8_t* d, bool wasPremultiplied, uint8_t* out)
{
    const uint32_t da = d[3];
    for (int c = 0; c < 3; ++c)
        out[c] = uint8_t(wasPremultiplied ? std::min<uint32_t>(d[c], da) : (d[c] * da + 127) / 255);
    out[3] = uint8_t(da);
}

} // namespace

bool CLayerEffects::Draw(Kernel::CBaseBitmap& target, int offsetX, int offsetY, int opacity, int blendMode,
                         bool /*flag*/, const void* /*blendRanges*/)
{
    if (!m_renderer || !m_renderer->HasSource() || target.IsEmpty() || target.GetBitsPerPixel() != 32 ||
        target.GetIteratorType() != 11)
        return false;
    const int w = target.GetWidth(), h = target.GetHeight();
    if (int64_t(w) * h > kMaxPixels)
        return false;
    const size_t rowBytes = size_t(w) * 4;
    const bool wasPremultiplied = target.IsPremultiplied();
    // In the normal mode each effect layer blends with what the target already
    // shows (a multiplied shadow darkens it); in any other mode the effects
    // form one layer of their own that is blended onto the target as a whole.
    const bool isolated = blendMode > LayerEffect::kBlendNormal && blendMode <= LayerEffect::kBlendLast &&
                          blendMode != LayerEffect::kBlendClone;
    std::vector<uint8_t> canvas;
    try {
        canvas.assign(rowBytes * h, 0);
        if (!isolated)
            for (int y = 0; y < h; ++y) {
                const uint8_t* d = target.GetRow(y);
                uint8_t* c = &canvas[rowBytes * y];
                for (int x = 0; x < w; ++x)
                    Premultiplied(d + x * 4, wasPremultiplied, c + x * 4);
            }
        m_objectDrawn = m_renderer->Render(*this, canvas, w, h, offsetX, offsetY);
    } catch (const std::bad_alloc&) {
        // A large area at a high resolution may not fit in memory: nothing is drawn.
        return false;
    }
    const uint32_t op = uint32_t(std::clamp(opacity, 0, 255));
    for (int y = 0; y < h; ++y) {
        uint8_t* d = target.GetRow(y);
        const uint8_t* s = &canvas[rowBytes * y];
        for (int x = 0; x < w; ++x)
            Premultiplied(d + x * 4, wasPremultiplied, d + x * 4);
        if (isolated) {
            EffectCompositing::CompositeLayer(d, s, size_t(w), int(op), blendMode);
            continue;
        }
        // The overall opacity fades between the target as it was and as the effects left it.
        if (op == 255)
            std::copy(s, s + rowBytes, d);
        else
            for (size_t i = 0; i < rowBytes; ++i)
                d[i] = uint8_t((s[i] * op + d[i] * (255 - op) + 127) / 255);
    }
    target.SetPremultipliedFlag(true);
    return true;
}

void CLayerEffects::Close() {}

bool CLayerEffects::IsObjectDrawn() const
{
    return m_objectDrawn;
}

void CLayerEffects::InvalidateInput()
{
    if (m_renderer)
        m_renderer->Reset();
}

void CLayerEffects::Clean()
{
    m_renderer.reset();
}

void CLayerEffects::Serialize(CArchive& ar)
{
    int schema = 1;
    OCFF::SerializeSchema(ar, schema);
    OCFF::Serialize(ar, m_scale);
    OCFF::SerializeAsBool(ar, m_scaleWithObject);
    OCFF::SerializeAsBool(ar, m_drawNoObject);
    for (int k = 0; k < LayerEffect::kCount; ++k) {
        bool present = m_effects[k] != nullptr;
        OCFF::SerializeAsBool(ar, present);
        if (ar.IsLoading())
            m_effects[k] = present ? CLayerEffect::Create(k) : nullptr;
        if (present)
            m_effects[k]->Serialize(ar);
    }
    if (ar.IsLoading()) {
        if (!(m_scale > 0) || !std::isfinite(m_scale))
            m_scale = 1;
        InvalidateInput();
    }
}

bool CLayerEffects::GetProperties(IClassProperty* node) const
{
    if (m_scale != 1 || node->GetSaveDefaults())
        node->AddAttribute(L"Scale", CVariant(m_scale));
    node->AddAttribute(L"ScaleWithObject", CVariant(m_scaleWithObject));
    node->AddAttribute(L"DrawNoObject", CVariant(m_drawNoObject));
    for (int k = 0; k < LayerEffect::kCount; ++k)
        if (m_effects[k])
            m_effects[k]->GetProperties(node->AddProperty(LayerEffect::KindName(k)));
    return true;
}

bool CLayerEffects::SetProperties(IClassProperty* node)
{
    CVariant v;
    m_scale = node->GetAttribute(L"Scale", v) ? v.ToDouble() : 1.0;
    if (!(m_scale > 0) || !std::isfinite(m_scale))
        m_scale = 1;
    if (node->HasAttribute(L"ScaleWithObject"))
        m_scaleWithObject = node->GetAttributeInt(L"ScaleWithObject") != 0;
    if (node->HasAttribute(L"DrawNoObject"))
        m_drawNoObject = node->GetAttributeInt(L"DrawNoObject") != 0;
    for (int k = 0; k < LayerEffect::kCount; ++k) {
        IClassProperty* child = node->GetChild(LayerEffect::KindName(k));
        if (!child) {
            m_effects[k].reset();
            continue;
        }
        m_effects[k] = CLayerEffect::Create(k);
        m_effects[k]->SetProperties(child);
    }
    InvalidateInput();
    return true;
}
