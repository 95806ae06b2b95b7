#include "commands/objects/DropShadowParams.h"

#include "commands/objects/EffectParamsSupport.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/DrawObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"

#include <cmath>

using namespace effect_params;

VT_IMPLEMENT_SERIAL(DropShadowParams, CObject, VERSIONABLE_SCHEMA | DropShadowParams::kSchema)

namespace {
const DropShadowParams kDefaults;
}

DropShadowParams::DropShadowParams(DrawObject* object)
{
    // Reading gives the object no effect: one without reads as switched off.
    const auto* effect = object ? static_cast<const CShadowEffect*>(ExistingEffectOf(*object, kKind)) : nullptr;
    if (effect)
        ReadFrom(effect);
    else
        on = false;
    forceRegenerate = false;
}

void DropShadowParams::Assign(const DropShadowParams& other)
{
    on = other.on;
    distance = other.distance;
    angle = other.angle;
    shearX = other.shearX;
    shearY = other.shearY;
    scaleX = other.scaleX;
    scaleY = other.scaleY;
    colour = other.colour;
    intensity = other.intensity;
    opacity = other.opacity;
    blur = other.blur;
    lock = other.lock;
    forceRegenerate = other.forceRegenerate;
}

void DropShadowParams::ReadFrom(const CShadowEffect* effect)
{
    if (!effect)
        return;
    on = effect->IsEnabled();
    distance = effect->GetDistance();
    angle = effect->GetAngle();
    shearX = effect->GetShearX();
    shearY = effect->GetShearY();
    scaleX = effect->GetScaleX();
    scaleY = effect->GetScaleY();
    colour = SwapRedBlue(effect->colour);
    // Effect intensities 1 to 10 are the controls' 0 to 1 in ninths; a half
    // goes to the even neighbour.
    intensity = std::nearbyint(effect->GetIntensity() - 1) / 0.09 / 100;
    blur = effect->GetRadius();
    opacity = OpacityOfByte(effect->opacity);
    lock = effect->GetLock();
    forceRegenerate = true;
}

void DropShadowParams::WriteTo(CShadowEffect* effect)
{
    if (!effect)
        return;
    effect->SetEnabled(on);
    effect->SetAngleAndDistance(angle, distance);
    effect->SetShearX(shearX);
    effect->SetShearY(shearY);
    effect->SetScaleX(scaleX);
    effect->SetScaleY(scaleY);
    effect->colour = SwapRedBlue(colour);
    effect->SetIntensity(intensity * 100 * 0.09 + 1);
    effect->SetRadius(blur);
    effect->opacity = OpacityByte(opacity);
    effect->SetLock(lock);
    forceRegenerate = false;
}

void DropShadowParams::ApplyTo(DrawObject& object)
{
    if (forceRegenerate) {
        CleanEffects(object);
        forceRegenerate = false;
    }
    WriteTo(static_cast<CShadowEffect*>(EffectOf(object, kKind)));
}

void DropShadowParams::SetOn(bool value)
{
    if (value && !on) {
        intensity = 0;
        opacity = 0.4;
        blur = 7.0;
    }
    on = value;
}

void DropShadowParams::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << on << distance << angle << shearX << shearY << scaleX << scaleY << colour << intensity << opacity
           << blur << lock << forceRegenerate;
        return;
    }
    const uint32_t schema = ar.GetObjectSchema(); // 0xFFFFFFFF outside an object record: current
    ar >> on >> distance >> angle >> shearX >> shearY >> scaleX >> scaleY >> colour >> intensity >> opacity >> blur;
    if (schema >= 2)
        ar >> lock >> forceRegenerate;
}

bool DropShadowParams::GetProperties(IClassProperty* bag) const
{
    PropWriteBool(bag, L"On", on, kDefaults.on);
    WriteDouble(bag, L"Distance", distance, kDefaults.distance);
    WriteDouble(bag, L"Angle", angle, kDefaults.angle);
    WriteDouble(bag, L"ShearX", shearX, kDefaults.shearX);
    WriteDouble(bag, L"ShearY", shearY, kDefaults.shearY);
    WriteDouble(bag, L"ScaleX", scaleX, kDefaults.scaleX);
    WriteDouble(bag, L"ScaleY", scaleY, kDefaults.scaleY);
    PropWriteDword(bag, L"Colour", colour, kDefaults.colour);
    WriteDouble(bag, L"Intensity", intensity, kDefaults.intensity);
    WriteDouble(bag, L"Opacity", opacity, kDefaults.opacity);
    WriteDouble(bag, L"Blur", blur, kDefaults.blur);
    PropWriteBool(bag, L"ForceRegenerate", forceRegenerate, kDefaults.forceRegenerate);
    PropWriteInt(bag, L"Lock", lock, kDefaults.lock);
    return true;
}

bool DropShadowParams::SetProperties(IClassProperty* bag)
{
    PropReadBool(bag, L"On", on, kDefaults.on);
    ReadDouble(bag, L"Distance", distance, kDefaults.distance);
    ReadDouble(bag, L"Angle", angle, kDefaults.angle);
    ReadDouble(bag, L"ShearX", shearX, kDefaults.shearX);
    ReadDouble(bag, L"ShearY", shearY, kDefaults.shearY);
    ReadDouble(bag, L"ScaleX", scaleX, kDefaults.scaleX);
    ReadDouble(bag, L"ScaleY", scaleY, kDefaults.scaleY);
    PropReadInt(bag, L"Colour", colour, kDefaults.colour);
    ReadDouble(bag, L"Intensity", intensity, kDefaults.intensity);
    ReadDouble(bag, L"Opacity", opacity, kDefaults.opacity);
    ReadDouble(bag, L"Blur", blur, kDefaults.blur);
    PropReadBool(bag, L"ForceRegenerate", forceRegenerate, kDefaults.forceRegenerate);
    PropReadInt(bag, L"Lock", lock, kDefaults.lock);
    return true;
}
