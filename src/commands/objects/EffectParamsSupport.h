#pragma once
// What the layer-effect parameter records share: their double properties
// (written when not the default, read with the bag's default rule), the
// swap between the records' colour order and the effects', the effect of a
// kind on an object and the forced rebuild of an object's effect picture.
#include <cstdint>

class CLayerEffect;
class DrawObject;
class IClassProperty;

namespace effect_params {

void WriteDouble(IClassProperty* bag, const wchar_t* key, double value, double def);
void ReadDouble(IClassProperty* bag, const wchar_t* key, double& value, double def);
// Written and read always, with no default.
void WriteAlways(IClassProperty* bag, const wchar_t* key, double value);
void WriteAlways(IClassProperty* bag, const wchar_t* key, bool value);
void ReadIfPresent(IClassProperty* bag, const wchar_t* key, double& value);
void ReadIfPresent(IClassProperty* bag, const wchar_t* key, bool& value);
// Red and blue change places.
uint32_t SwapRedBlue(uint32_t colour);
// 0 to 1 into an effect's opacity byte, truncated; and back.
int32_t OpacityByte(double opacity);
double OpacityOfByte(int32_t value);
// The object's effect of the kind, made (with its set) when missing.
CLayerEffect* EffectOf(DrawObject& object, int kind);
// The object's effect of the kind; null when it has none.
const CLayerEffect* ExistingEffectOf(DrawObject& object, int kind);
// The object no longer has an effect of the kind.
void RemoveEffect(DrawObject& object, int kind);
// Drops the object's cached effect picture and working buffers.
void CleanEffects(DrawObject& object);

} // namespace effect_params
