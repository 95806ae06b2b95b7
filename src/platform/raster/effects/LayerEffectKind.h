#pragma once
// The effect slots of a set of layer effects, by index.

namespace LayerEffect {

enum Kind : int {
    kDropShadow = 0,
    kInnerShadow = 1,
    kOuterGlow = 2,
    kInnerGlow = 3,
    kBevelEmboss = 4,
    kThreeD = 5,
    kColourFill = 6,
    kFeather = 7,
    kOutline = 8,
    kReflection = 9,
    kBlur = 10,
    kCount = 11,
};

// Blend modes of an effect layer over what lies below it.
enum BlendMode : int {
    kBlendNormal = 0,
    kBlendMultiply = 1,
    kBlendDodge = 2,
    kBlendBurn = 3,
    kBlendScreen = 4,
    kBlendLighten = 5,
    kBlendDarken = 6,
    kBlendDifference = 9,
    kBlendAdd = 25,
    kBlendSubtract = 26,
};

// The name of a slot in the property form, e.g. L"DropShadow".
const wchar_t* KindName(int kind);

} // namespace LayerEffect
