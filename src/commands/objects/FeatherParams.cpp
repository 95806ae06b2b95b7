#include "commands/objects/FeatherParams.h"

#include "commands/objects/EffectParamsSupport.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CFeatherEffect.h"

using namespace effect_params;

VT_IMPLEMENT_SERIAL(FeatherParams, CObject, VERSIONABLE_SCHEMA | FeatherParams::kSchema)

FeatherParams::FeatherParams(DrawObject* object)
{
    // Reading gives the object no effect: one without reads as switched off.
    const auto* effect = object ? static_cast<const CFeatherEffect*>(ExistingEffectOf(*object, kKind)) : nullptr;
    if (effect)
        ReadFrom(effect);
    else
        on = false;
    forceRegenerate = false;
}

void FeatherParams::Assign(const FeatherParams& other)
{
    on = other.on;
    opacity = other.opacity;
    blur = other.blur;
    forceRegenerate = other.forceRegenerate;
}

void FeatherParams::ReadFrom(const CFeatherEffect* effect)
{
    if (!effect)
        return;
    on = effect->IsEnabled();
    blur = effect->blur;
    opacity = OpacityOfByte(effect->opacity);
    forceRegenerate = true;
}

void FeatherParams::WriteTo(CFeatherEffect* effect)
{
    if (!effect)
        return;
    effect->SetEnabled(on);
    effect->blur = blur;
    effect->opacity = OpacityByte(opacity);
    forceRegenerate = false;
}

void FeatherParams::ApplyTo(DrawObject& object)
{
    if (forceRegenerate) {
        CleanEffects(object);
        forceRegenerate = false;
    }
    WriteTo(static_cast<CFeatherEffect*>(EffectOf(object, kKind)));
}

void FeatherParams::SetOn(bool value)
{
    if (value && !on) {
        opacity = 1.0;
        blur = 5.0;
    }
    on = value;
}

void FeatherParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << on << opacity << blur << forceRegenerate;
    else
        ar >> on >> opacity >> blur >> forceRegenerate;
}

bool FeatherParams::GetProperties(IClassProperty* bag) const
{
    WriteAlways(bag, L"On", on);
    WriteAlways(bag, L"Opacity", opacity);
    WriteAlways(bag, L"Blur", blur);
    WriteAlways(bag, L"ForceRegenerate", forceRegenerate);
    return true;
}

bool FeatherParams::SetProperties(IClassProperty* bag)
{
    ReadIfPresent(bag, L"On", on);
    ReadIfPresent(bag, L"Opacity", opacity);
    ReadIfPresent(bag, L"Blur", blur);
    ReadIfPresent(bag, L"ForceRegenerate", forceRegenerate);
    return true;
}
