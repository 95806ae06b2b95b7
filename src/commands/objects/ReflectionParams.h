#pragma once
// The settings of an object's reflection in the units its controls use
// (opacity 0 to 1, the reflected part of the object's height), read from
// and written to the object's reflection effect. They can be archived and kept as
// properties.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/raster/effects/LayerEffectKind.h"

class CReflectionEffect;
class DrawObject;

class ReflectionParams : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ReflectionParams)

public:
    static constexpr int kSchema = 1;
    static constexpr int kKind = LayerEffect::kReflection;

    ReflectionParams() = default;
    // A copy is not a fresh reading: it regenerates nothing.
    ReflectionParams(const ReflectionParams& other) : CObject()
    {
        Assign(other);
        forceRegenerate = false;
    }
    ReflectionParams& operator=(const ReflectionParams& other) = delete;
    // The object's reflection as it is now.
    explicit ReflectionParams(DrawObject* object);
    // Every field, the regenerate switch too.
    void Assign(const ReflectionParams& other);

    void ReadFrom(const CReflectionEffect* effect);
    void WriteTo(CReflectionEffect* effect);
    // Writes into the object's reflection (made when missing); a pending
    // regenerate drops the object's cached effect picture first.
    void ApplyTo(DrawObject& object);
    // Switching on from off starts from the usual settings.
    void SetOn(bool on);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ReflectionParams"; }

    bool on = true;
    double opacity = 0.5;
    double height = 0.8;
    bool forceRegenerate = false;
};
