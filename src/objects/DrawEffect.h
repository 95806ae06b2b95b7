#pragma once
// The layer-effects part of a draw object: the object's CLayerEffects, the
// resolution they are rendered at and a cached 32-bit picture of the object
// with its effects, which drawing blits instead of the vector shape. The
// cached picture is reported to the memory manager, which may ask for it back.
//
// DrawEffect knows nothing of the object it serves: a deriving class (the draw
// object itself, or the effect preview) answers the hooks below.

#include <cstdint>
#include <memory>

#include "platform/common/OCCriticalSection.h"
#include "platform/geometry/CRect.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/MemoryManager.h"

class CArchive;
class CLayerEffects;
class DrawObject;
class IClassProperty;
namespace OrvelGDI {
class CLtBitmap;
class CRenderContext;
} // namespace OrvelGDI

class DrawEffect : public MemoryManager::IDisposable {
public:
    // IsSameAs flag: compare the effects whatever their resolution.
    static constexpr uint32_t kIgnoreDpi = 0x20;
    static constexpr int kDefaultDpi = 96;
    // Effect areas above this many pixels are not rendered.
    static constexpr int64_t kMaxEffectPixels = 100000000;
    // Render results.
    static constexpr int kNotRendered = 0; // the caller draws the object itself
    static constexpr int kRendered = 2;

    DrawEffect();
    DrawEffect(const DrawEffect&) = delete;
    DrawEffect& operator=(const DrawEffect&) = delete;
    ~DrawEffect() override;

    // MemoryManager::IDisposable. A deriving object answers Dispose (the
    // draw object schedules an effect update); DrawEffect itself does nothing.
    void Dispose() override {}
    bool HoldsMemory() const override { return false; }
    uint32_t GetChecksum() const override;
    std::size_t GetSize() const override;

    // The layer effects, made empty first when absent and `create` is set.
    virtual CLayerEffects* GetLayerEffects(bool create);
    // The same, for callers that change the effects.
    virtual CLayerEffects* EditLayerEffects(bool create);
    // Draws the cached effect picture (rebuilding it when needed). Answers
    // kNotRendered without enabled effects, else kRendered. `rasterDpi` is the
    // resolution of a raster context (print, export), 0 for the screen.
    virtual int RenderEffects(OrvelGDI::CRenderContext& rc, int rasterDpi = 0);
    // The object that is rendered and the object that owns the effects.
    virtual DrawObject* GetEffectObject() = 0;
    virtual DrawObject* GetOwnerObject() = 0;
    // The effects' scale follows the resolution (DPI / 96).
    virtual void UpdateEffectScale();
    virtual int GetDpi() const { return m_dpi; }
    // The document rectangle that `rect` covers together with the effects.
    virtual CRect GetEffectBounds(const CRect& rect);
    // Drops the effects' working buffers (when forced, or when they are not kept).
    virtual void ReleaseEffectCache(bool force);
    virtual void SetDpi(int dpi) { m_dpi = dpi; }
    virtual void SetPendingDpi(int dpi) { m_pendingDpi = dpi; }
    // Forgets the cached picture; `full` also tells the effects that their input changed.
    virtual void InvalidateEffectBitmap(bool full);
    virtual void ScaleEffects(double scale);
    // Where the cached picture is drawn (document units, normalised).
    virtual CRect GetEffectDrawRect() = 0;
    // The object rendered alone at the DPI, null when it has no area.
    virtual Kernel::CPtr<OrvelGDI::CLtBitmap> GetObjectBitmap();

    // Hooks answered by the deriving class for the rendered object.
    // Its base bounds (document units, normalised).
    virtual CRect GetEffectBaseBounds() = 0;
    // Draws its shape alone (no effects).
    virtual void DrawEffectShape(OrvelGDI::CRenderContext& rc) = 0;
    // Its total transform, whose rotation the effects follow.
    virtual O2DLtGeneral GetEffectTransform() = 0;
    // Prepares a context that renders it alone (e.g. gives it the document's fonts).
    virtual void PrepareEffectContext(OrvelGDI::CRenderContext&) {}

    bool HasEnabledEffects() const;
    bool HasInnerEffects() const;
    // The idle rebuild at a resolution; true when a rebuild ran.
    bool ComputeEffectBitmap(int dpi);
    void SetKeepEffectCache(bool keep);
    void SetBuildOnDraw(bool on) { m_buildOnDraw = on; }
    void CopyFrom(const DrawEffect& other);
    bool IsSameAs(const DrawEffect& other, uint32_t flags) const;
    void Serialize(CArchive& ar);
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

    // State, for callers and tests.
    bool IsEffectBitmapValid() const { return m_valid; }
    bool HasEffectRenderFailed() const { return m_failed; }
    bool IsDrawObjectOver() const { return m_drawObjectOver; }
    int GetPendingDpi() const { return m_pendingDpi; }
    const Kernel::CPtr<OrvelGDI::CLtBitmap>& GetEffectBitmap() const { return m_bitmap; }
    OCCriticalSection& GetEffectLock() { return m_lock; }

    // Pixels of a document length at a resolution (72000 units per inch).
    static int32_t PixelsOf(int64_t length, int dpi);

protected:
    // Rebuilds the cached picture; callers hold the lock.
    void RebuildEffectBitmap();

private:
    void ReleaseBitmap();

    int32_t m_dpi = kDefaultDpi;
    int32_t m_pendingDpi = 0;
    std::unique_ptr<CLayerEffects> m_effects;
    bool m_valid = false;
    bool m_drawObjectOver = false;
    bool m_keepCache = false;
    bool m_failed = false;
    Kernel::CPtr<OrvelGDI::CLtBitmap> m_bitmap;
    bool m_buildOnDraw = false;
    OCCriticalSection m_lock;
    bool m_rebuildRequested = false;
    bool m_rebuilding = false;
};
