#include "objects/DrawEffect.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <mutex>
#include <stdexcept>

#include "document/core/AppSettingsSource.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/raster/effects/CLayerEffects.h"

namespace {

CRect Normalised(CRect r)
{
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

// DPI × length / 72000 plus a half, to the nearest integer (ties to even);
// `whole` takes the integer quotient first.
int32_t PixelsAt(int64_t length, int dpi, bool whole)
{
    const double q = whole ? double(int64_t(dpi) * length / 72000) : double(dpi) * double(length) / 72000.0;
    const double v = std::nearbyint(q + 0.5);
    return int32_t(std::clamp(v, 0.0, double(INT32_MAX)));
}

} // namespace

DrawEffect::DrawEffect() = default;

DrawEffect::~DrawEffect()
{
    MemoryManager::Detach(this);
}

int32_t DrawEffect::PixelsOf(int64_t length, int dpi)
{
    return PixelsAt(length, dpi, false);
}

uint32_t DrawEffect::GetChecksum() const
{
    if (!m_bitmap)
        return 0;
    // FNV-1a over the rows.
    uint32_t h = 2166136261u;
    const int rowBytes = m_bitmap->GetWidth() * 4;
    for (int y = 0; y < m_bitmap->GetHeight(); ++y) {
        const uint8_t* row = m_bitmap->GetRow(y);
        for (int i = 0; i < rowBytes; ++i)
            h = (h ^ row[i]) * 16777619u;
    }
    return h;
}

std::size_t DrawEffect::GetSize() const
{
    return m_bitmap ? m_bitmap->Measure() : 0;
}

CLayerEffects* DrawEffect::GetLayerEffects(bool create)
{
    if (!m_effects && create)
        m_effects = std::make_unique<CLayerEffects>();
    return m_effects.get();
}

CLayerEffects* DrawEffect::EditLayerEffects(bool create)
{
    return GetLayerEffects(create);
}

bool DrawEffect::HasEnabledEffects() const
{
    return m_effects && m_effects->IsAnyEnabled();
}

bool DrawEffect::HasInnerEffects() const
{
    return m_effects && m_effects->HasInnerEffects();
}

void DrawEffect::UpdateEffectScale()
{
    const double scale = m_dpi / double(kDefaultDpi);
    if (m_effects && m_effects->GetScale() != scale)
        m_effects->SetScale(scale);
}

void DrawEffect::ReleaseEffectCache(bool force)
{
    if (m_effects && !m_rebuilding && (force || !m_keepCache))
        m_effects->Clean();
}

void DrawEffect::SetKeepEffectCache(bool keep)
{
    m_keepCache = keep;
    if (!keep)
        ReleaseEffectCache(true);
}

void DrawEffect::ReleaseBitmap()
{
    m_bitmap.reset();
}

void DrawEffect::InvalidateEffectBitmap(bool full)
{
    if (m_rebuilding)
        return;
    m_valid = false;
    m_failed = false;
    MemoryManager::Detach(this);
    ReleaseBitmap();
    if (m_effects && !(!full && m_keepCache))
        m_effects->InvalidateInput();
}

void DrawEffect::ScaleEffects(double scale)
{
    if (m_effects)
        m_effects->ScaleBy(scale);
}

Kernel::CPtr<OrvelGDI::CLtBitmap> DrawEffect::GetObjectBitmap()
{
    const CRect bounds = Normalised(GetEffectBaseBounds());
    const int32_t height = PixelsAt(int64_t(bounds.bottom) - bounds.top, m_dpi, false);
    const int32_t width = PixelsAt(int64_t(bounds.right) - bounds.left, m_dpi, false);
    if (height == 0 || width == 0 || bounds.IsRectEmpty())
        return nullptr;
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap(new OrvelGDI::CLtBitmap());
    if (!bitmap->Create(width, height, 32))
        return nullptr;
    try {
        OrvelGDI::CAlphaBitmapRC rc(*bitmap);
        rc.SetDrawMode(2);
        rc.SetRCFlag(OrvelGDI::kRCSmoothText);
        rc.SetViewTransform(O2DLtGeneral(bounds, CRect(0, 0, width, height)));
        PrepareEffectContext(rc);
        DrawEffectShape(rc);
        rc.Flush();
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
    return bitmap;
}

void DrawEffect::RebuildEffectBitmap()
{
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    // Cleared on every way out, exceptions included, so a failed rebuild never blocks the next.
    struct Rebuilding {
        bool& flag;
        ~Rebuilding() { flag = false; }
    } rebuilding{m_rebuilding};
    if (m_pendingDpi != 0) {
        m_dpi = m_pendingDpi;
        m_pendingDpi = 0;
    }
    UpdateEffectScale();
    // The effects cover at least the object, so an object already above the
    // limit is not rendered at all (its picture alone could take gigabytes).
    const CRect base = Normalised(GetEffectBaseBounds());
    const int64_t sourcePixels = int64_t(PixelsAt(int64_t(base.right) - base.left, m_dpi, false)) *
                                 PixelsAt(int64_t(base.bottom) - base.top, m_dpi, false);
    Kernel::CPtr<OrvelGDI::CLtBitmap> source;
    if (sourcePixels <= kMaxEffectPixels)
        source = GetObjectBitmap();
    MemoryManager::Detach(this);
    ReleaseBitmap();
    m_valid = false;
    if (sourcePixels > kMaxEffectPixels) {
        m_drawObjectOver = false;
        return;
    }
    if (!source || !m_effects) {
        m_failed = true;
        return;
    }
    const Kernel::PixelRect visible = m_effects->GetVisibleArea({0, 0, source->GetWidth(), source->GetHeight()});
    if (int64_t(visible.Width()) * visible.Height() > kMaxEffectPixels) {
        m_drawObjectOver = false;
        return;
    }
    Kernel::CPtr<OrvelGDI::CLtBitmap> bitmap(new OrvelGDI::CLtBitmap());
    if (bitmap->Create(visible.Width(), visible.Height(), 32)) {
        bitmap->Clear(0x00FFFFFF, 0);
        m_effects->Open(*source);
        O2DLtScale scale;
        O2DLtRotate rotation;
        GetEffectTransform().PolarDecompose(scale, rotation);
        // Geometry turns clockwise on screen for positive angles, the effects anticlockwise.
        m_effects->SetRotation(-rotation.GetAngle());
        m_effects->SetDrawNoObject(true);
        m_effects->PreProcess(*source);
        const bool drawn = m_effects->Draw(*bitmap, visible.left, visible.top, 255, 0, false, nullptr);
        m_effects->Close();
        if (drawn) {
            m_bitmap = bitmap;
            MemoryManager::Touch(this);
            m_valid = true;
        } else {
            // Out of memory or an unreadable picture: drawing shows the plain
            // shape and does not try again until the object changes.
            m_failed = true;
        }
    }
    m_drawObjectOver = !m_effects->IsObjectDrawn();
    m_rebuilding = false;
    ReleaseEffectCache(false);
}

bool DrawEffect::ComputeEffectBitmap(int dpi)
{
    std::lock_guard<OCCriticalSection> guard(m_lock);
    if (m_rebuildRequested)
        return false;
    m_rebuildRequested = true;
    m_dpi = dpi;
    const bool run = HasEnabledEffects();
    if (run)
        RebuildEffectBitmap();
    m_rebuildRequested = false;
    return run;
}

int DrawEffect::RenderEffects(OrvelGDI::CRenderContext& rc, int rasterDpi)
{
    if (!HasEnabledEffects())
        return kNotRendered;
    std::lock_guard<OCCriticalSection> guard(m_lock);
    if (rasterDpi > 0 && (!m_valid || m_dpi != rasterDpi)) {
        // The context's resolution wins over a pending one, which stays for the screen.
        const int32_t pending = m_pendingDpi;
        m_pendingDpi = 0;
        m_dpi = rasterDpi;
        RebuildEffectBitmap();
        m_pendingDpi = pending;
    } else if (rc.GetDrawMode() != 0 && ((!m_valid && !m_failed) || m_pendingDpi != 0)) {
        RebuildEffectBitmap();
    }
    if (!m_valid && !m_failed && m_buildOnDraw)
        RebuildEffectBitmap();
    if (!m_valid || !m_bitmap) {
        DrawEffectShape(rc);
        return kRendered;
    }
    const CRect rect = Normalised(GetEffectDrawRect());
    {
        // The picture is blitted under the user's smoothing choice; the
        // context gets its own settings back even when drawing throws.
        struct Restore {
            OrvelGDI::CRenderContext& rc;
            bool smoothing, fast, warpFill;
            ~Restore()
            {
                rc.SetBitmapSmoothing(smoothing);
                rc.SetAllowFastBitmapBlend(fast);
                rc.SetForceWarpFill(warpFill);
            }
        } restore{rc, rc.SetBitmapSmoothing(GetAppSettingBool(L"Effect Smoothing", true)),
                  rc.SetAllowFastBitmapBlend(true), rc.SetForceWarpFill(true)};
        MemoryManager::Touch(this);
        rc.DrawBitmap(*m_bitmap, rect.left, rect.top, rect.right, rect.bottom);
    }
    if (m_drawObjectOver)
        DrawEffectShape(rc);
    return kRendered;
}

CRect DrawEffect::GetEffectBounds(const CRect& rect)
{
    if (!HasEnabledEffects())
        return rect;
    UpdateEffectScale();
    const CRect base = Normalised(GetEffectBaseBounds());
    const int32_t w = PixelsAt(int64_t(base.right) - base.left, m_dpi, true);
    const int32_t h = PixelsAt(int64_t(base.bottom) - base.top, m_dpi, true);
    if (w == 0 || h == 0 || base.IsRectEmpty())
        return rect;
    const O2DLtGeneral toPixels(base, CRect(0, 0, w, h));
    const CRect px = Normalised(toPixels.Applied(rect));
    const Kernel::PixelRect visible = m_effects->GetVisibleArea({px.left, px.top, px.right, px.bottom});
    const CRect back =
        Normalised(toPixels.GetInverse().Applied(CRect(visible.left, visible.top, visible.right, visible.bottom)));
    const CRect r = Normalised(rect);
    return CRect(std::min(r.left, back.left), std::min(r.top, back.top), std::max(r.right, back.right),
                 std::max(r.bottom, back.bottom));
}

void DrawEffect::CopyFrom(const DrawEffect& other)
{
    if (&other == this)
        return;
    m_dpi = other.m_dpi;
    m_valid = m_failed = m_drawObjectOver = false;
    InvalidateEffectBitmap(true);
    if (other.HasEnabledEffects())
        *GetLayerEffects(true) = *other.m_effects;
    else if (HasEnabledEffects())
        m_effects->Clear();
}

bool DrawEffect::IsSameAs(const DrawEffect& other, uint32_t flags) const
{
    const bool mine = HasEnabledEffects(), theirs = other.HasEnabledEffects();
    if (mine != theirs)
        return false;
    if (!mine)
        return true;
    if (!(flags & kIgnoreDpi) && m_dpi != other.m_dpi)
        return false;
    return m_effects == other.m_effects || m_effects->IsEqual(*other.m_effects, flags);
}

void DrawEffect::Serialize(CArchive& ar)
{
    int schema = 1;
    OCFF::SerializeSchema(ar, schema);
    bool enabled = HasEnabledEffects();
    OCFF::SerializeAsBool(ar, enabled);
    if (enabled)
        GetLayerEffects(true)->Serialize(ar);
    if (schema >= 1) {
        int32_t dpi = m_dpi;
        OCFF::SerializeAsWord(ar, dpi);
        // A resolution of 0 could never render; such a record keeps the current one.
        if (ar.IsLoading() && dpi > 0)
            m_dpi = dpi;
    }
    if (ar.IsLoading())
        InvalidateEffectBitmap(true);
}

bool DrawEffect::GetProperties(IClassProperty* node) const
{
    if (m_dpi != kDefaultDpi || node->GetSaveDefaults())
        node->AddAttribute(L"DPI", CVariant(int32_t(m_dpi)));
    if (HasEnabledEffects())
        m_effects->GetProperties(node->AddProperty(L"Effects"));
    return true;
}

bool DrawEffect::SetProperties(IClassProperty* node)
{
    m_dpi = kDefaultDpi;
    if (node->HasAttribute(L"DPI")) {
        const long dpi = node->GetAttributeInt(L"DPI");
        if (dpi > 0 && dpi <= 65535)
            m_dpi = int32_t(dpi);
    }
    if (IClassProperty* child = node->GetChild(L"Effects"))
        GetLayerEffects(true)->SetProperties(child);
    else if (HasEnabledEffects())
        m_effects->Clear();
    InvalidateEffectBitmap(true);
    return true;
}
