#pragma once
// A set of layer effects (shadows, glows, bevel, 3-D, colour fill, feather,
// outline, reflection, blur), one slot per kind, and their rendering around
// an object's 32-bit picture.
//
// Rendering: Open (source) → PreProcess (source) → Draw (into a bitmap the
// size of GetVisibleArea, translated by its top-left) → Close. Pictures are
// premultiplied BGRA; effect lengths are pixels at 96 DPI times the scale.

#include <array>
#include <cstdint>
#include <memory>

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/kernel/bitmap/PixelRect.h"
#include "platform/raster/effects/CLayerEffect.h"

namespace Kernel {
class CBaseBitmap;
}
class EffectRenderer;

class CLayerEffects : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(CLayerEffects)

public:
    // IsEqual flag: ignore the scale.
    static constexpr uint32_t kIgnoreScale = 0x20;
    // Areas above this many pixels are not rendered.
    static constexpr int64_t kMaxPixels = 100000000;

    CLayerEffects();
    CLayerEffects(const CLayerEffects& other);
    CLayerEffects& operator=(const CLayerEffects& other);
    ~CLayerEffects() override;

    // The effect of a slot, null when the slot is empty.
    CLayerEffect* GetEffect(int kind) const;
    // The effect of a slot, made with its defaults when empty (null for an unknown kind).
    CLayerEffect* EditEffect(int kind);
    template <class T>
    T* Edit(int kind) { return static_cast<T*>(EditEffect(kind)); }
    template <class T>
    const T* Get(int kind) const { return static_cast<const T*>(GetEffect(kind)); }
    // A copy of the effect into the slot of its kind.
    void SetEffect(const CLayerEffect& effect);
    void RemoveEffect(int kind);
    // Replaces every effect and the flags by those of another set (the scale stays).
    void SetEffects(const CLayerEffects& other);
    // Empties every slot.
    void Clear();
    // Copies the effects drawn around the object (drop shadow, outer glow,
    // reflection, an outside outline) from another set.
    void CopyOuterEffects(const CLayerEffects& from);

    bool IsAnyEnabled() const;
    bool HasInnerEffects() const;
    bool HasOuterEffects() const;

    double GetScale() const { return m_scale; }
    void SetScale(double scale);
    // Every effect's lengths times the factor.
    void ScaleBy(double factor);
    bool IsScaleWithObject() const { return m_scaleWithObject; }
    void SetScaleWithObject(bool on) { m_scaleWithObject = on; }
    // When set, the object itself is drawn only where an effect changes it.
    bool GetDrawNoObject() const { return m_drawNoObject; }
    void SetDrawNoObject(bool on) { m_drawNoObject = on; }
    // The object's rotation on the page (radians, anticlockwise on screen), so
    // shadows and lights keep their page direction.
    void SetRotation(double radians) { m_rotation = radians; }
    double GetRotation() const { return m_rotation; }

    // The pixels an object occupying `rect` covers with its enabled effects
    // (never smaller than rect).
    Kernel::PixelRect GetVisibleArea(const Kernel::PixelRect& rect) const;

    // Same effects (and scale unless kIgnoreScale is in flags).
    bool IsEqual(const CLayerEffects& other, uint32_t flags = 0) const;

    // Rendering. Open and PreProcess take the object's picture (any layout);
    // false when it is empty or of an unknown layout.
    bool Open(const Kernel::CBaseBitmap& source);
    bool PreProcess(const Kernel::CBaseBitmap& source);
    // Composites the effects (and the object where drawn) over `target`, a
    // 32-bit bitmap whose pixel (x, y) shows source pixel (x + offsetX, y + offsetY),
    // at an overall opacity (0-255). In the normal blend mode every effect
    // blends in its own mode with the target's pixels; in another mode
    // (LayerEffect::BlendMode) the effects are composed apart and the result
    // is blended onto the target in that mode. The target ends premultiplied.
    bool Draw(Kernel::CBaseBitmap& target, int offsetX, int offsetY, int opacity = 255, int blendMode = 0,
              bool flag = false, const void* blendRanges = nullptr);
    void Close();
    // Whether the last Draw drew the object itself.
    bool IsObjectDrawn() const;
    // The object's picture changed: drop what was worked out from it.
    void InvalidateInput();
    // Drops the working buffers.
    void Clean();

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "CLayerEffects"; }

    static void RegisterClasses();

private:
    std::array<std::unique_ptr<CLayerEffect>, LayerEffect::kCount> m_effects;
    double m_scale = 1;
    double m_rotation = 0;
    bool m_scaleWithObject = true;
    bool m_drawNoObject = false;
    std::unique_ptr<EffectRenderer> m_renderer;
    bool m_objectDrawn = false;
};
