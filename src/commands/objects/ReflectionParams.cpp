#include "commands/objects/ReflectionParams.h"

#include "commands/objects/EffectParamsSupport.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CReflectionEffect.h"

using namespace effect_params;

VT_IMPLEMENT_SERIAL(ReflectionParams, CObject, VERSIONABLE_SCHEMA | ReflectionParams::kSchema)

ReflectionParams::ReflectionParams(DrawObject* object)
{
    // Reading gives the object no effect: one without reads as switched off.
    const auto* effect = object ? static_cast<const CReflectionEffect*>(ExistingEffectOf(*object, kKind)) : nullptr;
    if (effect)
        ReadFrom(effect);
    else
        on = false;
    forceRegenerate = false;
}

void ReflectionParams::Assign(const ReflectionParams& other)
{
    on = other.on;
    opacity = other.opacity;
    height = other.height;
    forceRegenerate = other.forceRegenerate;
}

void ReflectionParams::ReadFrom(const CReflectionEffect* effect)
{
    if (!effect)
        return;
    on = effect->IsEnabled();
    height = effect->GetHeight();
    opacity = effect->GetOpacity();
    forceRegenerate = true;
}

void ReflectionParams::WriteTo(CReflectionEffect* effect)
{
    if (!effect)
        return;
    // The reflection hangs below the object by itself: no direction or gap
    // to give it.
    effect->SetEnabled(on);
    effect->SetHeight(height);
    effect->SetOpacity(opacity);
    forceRegenerate = false;
}

void ReflectionParams::ApplyTo(DrawObject& object)
{
    if (forceRegenerate) {
        CleanEffects(object);
        forceRegenerate = false;
    }
    WriteTo(static_cast<CReflectionEffect*>(EffectOf(object, kKind)));
}

void ReflectionParams::SetOn(bool value)
{
    if (value && !on) {
        opacity = 0.5;
        height = 0.8;
    }
    on = value;
}

void ReflectionParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << on << opacity << height << forceRegenerate;
    else
        ar >> on >> opacity >> height >> forceRegenerate;
}

bool ReflectionParams::GetProperties(IClassProperty* bag) const
{
    WriteAlways(bag, L"On", on);
    WriteAlways(bag, L"Opacity", opacity);
    WriteAlways(bag, L"Height", height);
    WriteAlways(bag, L"ForceRegenerate", forceRegenerate);
    return true;
}

bool ReflectionParams::SetProperties(IClassProperty* bag)
{
    ReadIfPresent(bag, L"On", on);
    ReadIfPresent(bag, L"Opacity", opacity);
    ReadIfPresent(bag, L"Height", height);
    ReadIfPresent(bag, L"ForceRegenerate", forceRegenerate);
    return true;
}
