#pragma once
// The settings of an object's feathered edge in the units its controls use
// (opacity 0 to 1, the feather's width), read from and written to the
// object's feather effect. They can be archived and kept as
// properties.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/raster/effects/LayerEffectKind.h"

class CFeatherEffect;
class DrawObject;

class FeatherParams : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(FeatherParams)

public:
    static constexpr int kSchema = 1;
    static constexpr int kKind = LayerEffect::kFeather;

    FeatherParams() = default;
    // A copy is not a fresh reading: it regenerates nothing.
    FeatherParams(const FeatherParams& other) : CObject()
    {
        Assign(other);
        forceRegenerate = false;
    }
    FeatherParams& operator=(const FeatherParams& other) = delete;
    // The object's feather as it is now.
    explicit FeatherParams(DrawObject* object);
    // Every field, the regenerate switch too.
    void Assign(const FeatherParams& other);

    void ReadFrom(const CFeatherEffect* effect);
    void WriteTo(CFeatherEffect* effect);
    // Writes into the object's feather (made when missing); a pending
    // regenerate drops the object's cached effect picture first.
    void ApplyTo(DrawObject& object);
    // Switching on from off starts from the usual settings.
    void SetOn(bool on);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "FeatherParams"; }

    bool on = true;
    double opacity = 1.0;
    double blur = 5.0;
    bool forceRegenerate = false;
};
