#pragma once
// 3-D effects: the object's alpha as a height field, lit by an ambient light
// and up to three point lights, with diffuse and specular terms, optionally
// more transparent towards its edge.

#include <cstdint>
#include <string>

#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/kernel/CRefCount.h"
#include "platform/raster/effects/CLayerEffect.h"

class CThreeDEffect : public CLayerEffectOf<CThreeDEffect> {
public:
    static constexpr int kLights = 3;

    CThreeDEffect() : CLayerEffectOf(LayerEffect::kThreeD) {}

    double blur = 6;
    double depth = 6;
    // Rounds the surface further: 0 leaves it, 1 blurs the heights once more by the blur.
    double soften = 0;

    // Lighting; when off the surface keeps the object's own colours.
    bool lighting = true;
    // Material.
    double diffuse = 0.6;
    double specular = 0.4;
    // Colour of the specular highlights.
    uint32_t colour = 0x00FFFFFF;
    double shininess = 20;
    // Lights.
    double ambient = 0.4;
    uint32_t ambientColour = 0x00FFFFFF;
    struct PointLight {
        double angle;
        double elevation;
        // Black switches the light off.
        uint32_t colour;
    };
    PointLight lights[kLights] = {{2.356194490192345, 0.7853981633974483, 0x00FFFFFF},
                                  {0.7853981633974483, 0.7853981633974483, 0},
                                  {3.9269908169872414, 0.7853981633974483, 0}};

    // Heights of the object's own shape and of the bump map, as factors.
    double zDepth = 1;
    double bDepth = 1;

    // Procedural noise over the object, 0-1 before the amplitude.
    enum NoiseFunction : int32_t { kNoise = 0, kTurbulence = 1, kRidges = 2 };
    struct Noise {
        int32_t function = kNoise;
        // Stretch of the noise across and down.
        double scaleX = 1;
        double scaleY = 1;
        // Bias and gain reshape the noise values (0.5 leaves them).
        double bias = 0.5;
        double gain = 0.5;
        // Size of one feature.
        double wavelength = 16;
        // Against the shape's full height (0-1).
        double amplitude = 0.25;
        int32_t seed = 0;
        // Values are cut flat above this part (1 none).
        double clipping = 1;
    };
    // A bump map: noise roughening the surface.
    bool bumpMap = false;
    Noise bump;
    // A 3-D pattern map: noise coloured through a gradient and laid on the
    // surface in its own blend mode; it may also raise the surface (depth),
    // follow the slopes (displacement) and be softened (pixels at 96 DPI).
    bool patternMap3D = false;
    Noise pattern3D;
    int32_t pattern3DBlend = LayerEffect::kBlendNormal;
    int32_t pattern3DOpacity = 255;
    double pattern3DDepth = 0;
    double pattern3DDisplacement = 0;
    double pattern3DSoften = 0;
    EffectGradient pattern3DGradient;
    // Opacity along the same values, from its stops' alpha.
    EffectGradient pattern3DTransparency{{{0, 0x00FFFFFF, 255}, {1, 0x00FFFFFF, 255}}};

    // Tiled pictures on the surface, in picture pixels at 96 DPI times the
    // scale; curvature bends a tiling round the shape's slopes (in half
    // tiles at the steepest), flip-flop mirrors every other tile.
    struct Tiling {
        double scale = 1;
        double curvatureX = 0;
        double curvatureY = 0;
        bool flipFlop = false;
        Kernel::CPtr<OrvelGDI::CLtBitmap> pattern;
    };
    // A 2-D bump map: the picture's lightness raises the surface.
    bool bumpMap2D = false;
    double bumpDepth2D = 0.25;
    Tiling bumpTiling2D;
    // A 2-D pattern map: the picture laid on the surface in its own blend
    // mode; displacement shifts it along the bumps' slopes.
    bool patternMap2D = false;
    int32_t patternBlend = LayerEffect::kBlendNormal;
    int32_t patternOpacity = 255;
    double patternDisplacement = 0;
    Tiling patternTiling2D;

    // A reflection map: a picture mirrored in the surface, the part of it
    // seen depending on the slope (the flat top sees its centre).
    bool reflectionMap = false;
    // Zoom of the picture as the slopes steepen, and its turn (radians).
    double reflectionScale = 1;
    double reflectionRotation = 0;
    int32_t reflectionBlend = LayerEffect::kBlendNormal;
    int32_t reflectionOpacity = 128;
    Kernel::CPtr<OrvelGDI::CLtBitmap> reflectionPattern;

    // Transparency from `transparencyMax` at the edge to `transparencyMin` on
    // the top of the surface (0-1).
    bool transparency = false;
    double transparencyMin = 0;
    double transparencyMax = 0.5;

    void Fields(EffectFieldVisitor& v) override
    {
        v.Length(L"Blur", blur);
        v.Length(L"Depth", depth);
        v.Number(L"Soften", soften);
        v.Flag(L"Lighting", lighting);
        v.Number(L"Diffuse", diffuse);
        v.Number(L"Specular", specular);
        v.Colour(L"Colour", colour);
        v.Number(L"Shininess", shininess);
        v.Number(L"Ambient", ambient);
        v.Colour(L"AmbientColour", ambientColour);
        static const wchar_t* const names[kLights][3] = {{L"Angle1", L"Elevation1", L"PointColour1"},
                                                         {L"Angle2", L"Elevation2", L"PointColour2"},
                                                         {L"Angle3", L"Elevation3", L"PointColour3"}};
        for (int i = 0; i < kLights; ++i) {
            v.Number(names[i][0], lights[i].angle);
            v.Number(names[i][1], lights[i].elevation);
            v.Colour(names[i][2], lights[i].colour);
        }
        v.Number(L"ZDepth", zDepth);
        v.Number(L"BDepth", bDepth);
        v.Flag(L"BumpMap", bumpMap);
        NoiseFields(v, L"Bump", bump);
        v.Flag(L"PatternMap3D", patternMap3D);
        NoiseFields(v, L"Pattern3D", pattern3D);
        v.Integer(L"Pattern3DBlend", pattern3DBlend);
        v.Integer(L"Pattern3DOpacity", pattern3DOpacity);
        v.Number(L"Pattern3DDepth", pattern3DDepth);
        v.Number(L"Pattern3DDisplacement", pattern3DDisplacement);
        v.Length(L"Pattern3DSoften", pattern3DSoften);
        v.Gradient(L"Pattern3DGradient", pattern3DGradient);
        v.Gradient(L"Pattern3DTransparency", pattern3DTransparency);
        v.Flag(L"BumpMap2D", bumpMap2D);
        v.Number(L"BumpDepth2D", bumpDepth2D);
        TilingFields(v, L"Bump2D", bumpTiling2D);
        v.Flag(L"PatternMap2D", patternMap2D);
        v.Integer(L"PatternBlend", patternBlend);
        v.Integer(L"PatternOpacity", patternOpacity);
        v.Number(L"PatternDisplacement", patternDisplacement);
        TilingFields(v, L"Pattern2D", patternTiling2D);
        v.Flag(L"ReflectionMap", reflectionMap);
        v.Number(L"ReflectionScale", reflectionScale);
        v.Number(L"ReflectionRotation", reflectionRotation);
        v.Integer(L"ReflectionBlend", reflectionBlend);
        v.Integer(L"ReflectionOpacity", reflectionOpacity);
        v.Picture(L"ReflectionPattern", reflectionPattern);
        v.Flag(L"Transparency", transparency);
        v.Number(L"TransparencyMin", transparencyMin);
        v.Number(L"TransparencyMax", transparencyMax);
    }
    bool IsInner() const override { return true; }

private:
    static void NoiseFields(EffectFieldVisitor& v, const std::wstring& prefix, Noise& n)
    {
        const std::wstring names[9] = {prefix + L"Function", prefix + L"XScale",     prefix + L"YScale",
                                       prefix + L"Bias",     prefix + L"Gain",       prefix + L"Wavelength",
                                       prefix + L"Amplitude", prefix + L"Seed",     prefix + L"Clipping"};
        v.Integer(names[0].c_str(), n.function);
        v.Number(names[1].c_str(), n.scaleX);
        v.Number(names[2].c_str(), n.scaleY);
        v.Number(names[3].c_str(), n.bias);
        v.Number(names[4].c_str(), n.gain);
        v.Length(names[5].c_str(), n.wavelength);
        v.Number(names[6].c_str(), n.amplitude);
        v.Integer(names[7].c_str(), n.seed);
        v.Number(names[8].c_str(), n.clipping);
    }
    static void TilingFields(EffectFieldVisitor& v, const std::wstring& prefix, Tiling& t)
    {
        // Each name is used while the visitor runs only.
        const std::wstring scale = prefix + L"Scale", cx = prefix + L"XCurvature", cy = prefix + L"YCurvature",
                           flip = prefix + L"FlipFlop", pattern = prefix + L"Pattern";
        v.Number(scale.c_str(), t.scale);
        v.Number(cx.c_str(), t.curvatureX);
        v.Number(cy.c_str(), t.curvatureY);
        v.Flag(flip.c_str(), t.flipFlop);
        v.Picture(pattern.c_str(), t.pattern);
    }
};
