#pragma once
// The settings of an instant 3-D effect as an object style keeps them:
// extrusion and lens, rotation, bevel, material, texture mapping, render
// quality and eight lights. The 3-D renderer reads the same settings.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <array>
#include <cstdint>

class ThreeDParameters : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(ThreeDParameters)

public:
    static constexpr int kSchema = 1;
    static constexpr int kLightCount = 8;

    struct Light {
        bool enabled = false;
        uint32_t colour = 0xFFFFFF; // red in the low byte
        double angle = 0;
        double elevation = 0;
        bool inverted = false;
        bool operator==(const Light& other) const = default;
    };

    ThreeDParameters() = default;
    ThreeDParameters(const ThreeDParameters& other) = default;
    ThreeDParameters& operator=(const ThreeDParameters& other) = default;
    bool operator==(const ThreeDParameters& other) const;

    // The rotation about one axis (0 x, 1 y, 2 z), radians.
    void SetRotation(int axis, double radians);

    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "ThreeDParameters"; }

    double extrusion = 0; // document units
    double lens = 0;
    std::array<double, 3> rotation{};
    double bevelDepth = 0; // document units
    double bevelOuter = 0;
    double bevelInner = 0;
    int32_t bevelProfile = 0; // 1 round ... 7 flat, other none
    std::array<double, 4> material{}; // base, highlight, shininess, ambient
    int32_t projection = 0;           // 1 side, 2 wrap, other front only
    int32_t tilingDirection = 0;      // 0 horizontal, 1 vertical, 2 both
    bool tile = false;
    bool flipAxial = false;
    bool flipRadial = false;
    int32_t antialiasing = 0;
    int32_t quality = 0;
    std::array<Light, kLightCount> lights{};
};
