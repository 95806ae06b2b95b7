#include "commands/objects/EffectParamsSupport.h"

#include "objects/DrawObject.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CVariant.h"
#include "platform/raster/effects/CLayerEffects.h"

#include <algorithm>

namespace effect_params {

void WriteDouble(IClassProperty* bag, const wchar_t* key, double value, double def)
{
    if (value != def || bag->GetSaveDefaults())
        bag->AddAttribute(key, CVariant(value));
}

void ReadDouble(IClassProperty* bag, const wchar_t* key, double& value, double def)
{
    CVariant v;
    if (bag->GetAttribute(key, v))
        value = v.ToDouble();
    else if (bag->GetLoadDefaults())
        value = def;
}

void WriteAlways(IClassProperty* bag, const wchar_t* key, double value)
{
    bag->AddAttribute(key, CVariant(value));
}

void WriteAlways(IClassProperty* bag, const wchar_t* key, bool value)
{
    bag->AddAttribute(key, CVariant(static_cast<uint32_t>(value ? 1 : 0)));
}

void ReadIfPresent(IClassProperty* bag, const wchar_t* key, double& value)
{
    CVariant v;
    if (bag->GetAttribute(key, v))
        value = v.ToDouble();
}

void ReadIfPresent(IClassProperty* bag, const wchar_t* key, bool& value)
{
    CVariant v;
    if (bag->GetAttribute(key, v))
        value = v.ToInt64() != 0;
}

uint32_t SwapRedBlue(uint32_t colour)
{
    return (colour & 0xFF00FF00u) | ((colour & 0xFFu) << 16) | ((colour >> 16) & 0xFFu);
}

int32_t OpacityByte(double opacity)
{
    return static_cast<int32_t>(std::clamp(opacity, 0.0, 1.0) * 255);
}

double OpacityOfByte(int32_t value)
{
    return value / 255.0;
}

CLayerEffect* EffectOf(DrawObject& object, int kind)
{
    CLayerEffects* effects = object.EditLayerEffects(true);
    return effects ? effects->EditEffect(kind) : nullptr;
}

const CLayerEffect* ExistingEffectOf(DrawObject& object, int kind)
{
    const CLayerEffects* effects = object.GetLayerEffects(false);
    return effects ? effects->GetEffect(kind) : nullptr;
}

void RemoveEffect(DrawObject& object, int kind)
{
    if (CLayerEffects* effects = object.GetLayerEffects(false) ? object.EditLayerEffects(false) : nullptr)
        effects->RemoveEffect(kind);
}

void CleanEffects(DrawObject& object)
{
    object.ReleaseEffectCache(true);
    object.InvalidateEffectBitmap(true);
}

} // namespace effect_params
