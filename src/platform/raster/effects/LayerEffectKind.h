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

// Blend modes of an effect layer over what lies below it (the values stored
// in an effect's blend field).
enum BlendMode : int {
    kBlendNormal = 0,
    kBlendMultiply = 1,
    kBlendDodge = 2,
    kBlendBurn = 3,
    kBlendScreen = 4,
    kBlendLighten = 5,
    kBlendDarken = 6,
    kBlendHue = 7,
    kBlendSaturation = 8,
    kBlendDifference = 9,
    // 10 to 14 all mean exclusion.
    kBlendExclusion = 10,
    kBlendColour = 15,
    // 16 and 17 both mean luminance.
    kBlendLuminance = 16,
    kBlendClear = 18,
    kBlendDodgeShadows = 19,
    kBlendDodgeMidtones = 20,
    kBlendDodgeHighlights = 21,
    kBlendBurnShadows = 22,
    kBlendBurnMidtones = 23,
    kBlendBurnHighlights = 24,
    kBlendAdd = 25,
    kBlendSubtract = 26,
    kBlendDivide = 27,
    kBlendAnd = 28,
    kBlendOr = 29,
    kBlendXor = 30,
    kBlendClone = 31,
    kBlendRedEye = 32,
    kBlendLast = 32,
};

// The name of a slot in the property form, e.g. L"DropShadow".
const wchar_t* KindName(int kind);

} // namespace LayerEffect
