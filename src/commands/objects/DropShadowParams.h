#pragma once
// The settings of an object's drop shadow in the units its controls use
// (intensity and opacity 0 to 1, colour with red in the low byte), read from
// and written to the object's shadow effect. The shadow tool and the shadow
// command keep them; they can be archived and kept as properties.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/raster/effects/LayerEffectKind.h"

#include <cstdint>

class CShadowEffect;
class DrawObject;

class DropShadowParams : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(DropShadowParams)

public:
    static constexpr int kSchema = 2;
    static constexpr int kKind = LayerEffect::kDropShadow;

    DropShadowParams() = default;
    // A copy is not a fresh reading: it regenerates nothing.
    DropShadowParams(const DropShadowParams& other) : CObject()
    {
        Assign(other);
        forceRegenerate = false;
    }
    DropShadowParams& operator=(const DropShadowParams& other) = delete;
    // The object's shadow as it is now.
    explicit DropShadowParams(DrawObject* object);
    // Every field, the regenerate switch too.
    void Assign(const DropShadowParams& other);

    void ReadFrom(const CShadowEffect* effect);
    void WriteTo(CShadowEffect* effect);
    // Writes into the object's shadow (made when missing); a pending
    // regenerate drops the object's cached effect picture first.
    void ApplyTo(DrawObject& object);
    // Switching on from off starts from a light shadow.
    void SetOn(bool on);
    int32_t GetLock() const { return lock; }

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "DropShadowParams"; }

    bool on = true;
    double distance = 0;
    double angle = 0;
    double shearX = 0;
    double shearY = 0;
    double scaleX = 1.0;
    double scaleY = 1.0;
    uint32_t colour = 0; // red in the low byte
    double intensity = 0;
    double opacity = 1.0;
    double blur = 7.0;
    int32_t lock = -1;
    bool forceRegenerate = false;
};
