#include "attributes/styles/ThreeDParameters.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <cmath>
#include <string>

VT_IMPLEMENT_SERIAL(ThreeDParameters, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// A real setting in a bag: written when not 0 (or when all values are).
void WriteReal(IClassProperty* bag, const wchar_t* key, double value)
{
    if (value != 0 || bag->GetSaveDefaults())
        bag->AddAttribute(key, CVariant(value));
}

void ReadReal(IClassProperty* bag, const wchar_t* key, double& value)
{
    CVariant read;
    if (bag->GetAttribute(key, read)) {
        const double v = read.ToDouble();
        value = std::isfinite(v) ? v : 0;
    } else if (bag->GetLoadDefaults()) {
        value = 0;
    }
}

} // namespace

bool ThreeDParameters::operator==(const ThreeDParameters& o) const
{
    return extrusion == o.extrusion && lens == o.lens && rotation == o.rotation && bevelDepth == o.bevelDepth &&
           bevelOuter == o.bevelOuter && bevelInner == o.bevelInner && bevelProfile == o.bevelProfile &&
           material == o.material && projection == o.projection && tilingDirection == o.tilingDirection &&
           tile == o.tile && flipAxial == o.flipAxial && flipRadial == o.flipRadial &&
           antialiasing == o.antialiasing && quality == o.quality && lights == o.lights;
}

void ThreeDParameters::SetRotation(int axis, double radians)
{
    if (axis >= 0 && axis < 3)
        rotation[size_t(axis)] = radians;
}

void ThreeDParameters::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    OCFF::Serialize(ar, extrusion);
    OCFF::Serialize(ar, lens);
    for (double& r : rotation)
        OCFF::Serialize(ar, r);
    OCFF::Serialize(ar, bevelDepth);
    OCFF::Serialize(ar, bevelOuter);
    OCFF::Serialize(ar, bevelInner);
    OCFF::Serialize(ar, bevelProfile);
    for (double& m : material)
        OCFF::Serialize(ar, m);
    OCFF::Serialize(ar, projection);
    OCFF::Serialize(ar, tilingDirection);
    OCFF::SerializeAsBool(ar, tile);
    OCFF::SerializeAsBool(ar, flipAxial);
    OCFF::SerializeAsBool(ar, flipRadial);
    OCFF::Serialize(ar, antialiasing);
    OCFF::Serialize(ar, quality);
    for (Light& light : lights) {
        OCFF::SerializeAsBool(ar, light.enabled);
        OCFF::Serialize(ar, light.colour);
        OCFF::Serialize(ar, light.angle);
        OCFF::Serialize(ar, light.elevation);
        OCFF::SerializeAsBool(ar, light.inverted);
    }
}

bool ThreeDParameters::GetProperties(IClassProperty* bag) const
{
    WriteReal(bag, L"Extrusion", extrusion);
    WriteReal(bag, L"Lens", lens);
    WriteReal(bag, L"RotationX", rotation[0]);
    WriteReal(bag, L"RotationY", rotation[1]);
    WriteReal(bag, L"RotationZ", rotation[2]);
    WriteReal(bag, L"BevelDepth", bevelDepth);
    WriteReal(bag, L"BevelOuter", bevelOuter);
    WriteReal(bag, L"BevelInner", bevelInner);
    PropWriteInt(bag, L"BevelProfile", bevelProfile, 0);
    WriteReal(bag, L"MaterialBase", material[0]);
    WriteReal(bag, L"MaterialHighlight", material[1]);
    WriteReal(bag, L"MaterialShininess", material[2]);
    WriteReal(bag, L"MaterialAmbient", material[3]);
    PropWriteInt(bag, L"Projection", projection, 0);
    PropWriteInt(bag, L"TilingDirection", tilingDirection, 0);
    PropWriteBool(bag, L"Tile", tile, false);
    PropWriteBool(bag, L"FlipAxial", flipAxial, false);
    PropWriteBool(bag, L"FlipRadial", flipRadial, false);
    PropWriteInt(bag, L"Antialiasing", antialiasing, 0);
    PropWriteInt(bag, L"Quality", quality, 0);
    for (const Light& light : lights) {
        IClassProperty* node = bag->AddProperty(L"Light");
        PropWriteBool(node, L"Enabled", light.enabled, false);
        PropWriteDword(node, L"Colour", light.colour, 0xFFFFFF);
        WriteReal(node, L"Angle", light.angle);
        WriteReal(node, L"Elevation", light.elevation);
        PropWriteBool(node, L"Inverted", light.inverted, false);
    }
    return true;
}

bool ThreeDParameters::SetProperties(IClassProperty* bag)
{
    ReadReal(bag, L"Extrusion", extrusion);
    ReadReal(bag, L"Lens", lens);
    ReadReal(bag, L"RotationX", rotation[0]);
    ReadReal(bag, L"RotationY", rotation[1]);
    ReadReal(bag, L"RotationZ", rotation[2]);
    ReadReal(bag, L"BevelDepth", bevelDepth);
    ReadReal(bag, L"BevelOuter", bevelOuter);
    ReadReal(bag, L"BevelInner", bevelInner);
    PropReadInt(bag, L"BevelProfile", bevelProfile, 0);
    ReadReal(bag, L"MaterialBase", material[0]);
    ReadReal(bag, L"MaterialHighlight", material[1]);
    ReadReal(bag, L"MaterialShininess", material[2]);
    ReadReal(bag, L"MaterialAmbient", material[3]);
    PropReadInt(bag, L"Projection", projection, 0);
    PropReadInt(bag, L"TilingDirection", tilingDirection, 0);
    PropReadBool(bag, L"Tile", tile, false);
    PropReadBool(bag, L"FlipAxial", flipAxial, false);
    PropReadBool(bag, L"FlipRadial", flipRadial, false);
    PropReadInt(bag, L"Antialiasing", antialiasing, 0);
    PropReadInt(bag, L"Quality", quality, 0);
    // Lights beyond the eight are ignored; missing ones keep their values.
    const std::vector<IClassProperty*> nodes = bag->GetChildren(L"Light");
    for (size_t i = 0; i < nodes.size() && i < lights.size(); ++i) {
        Light& light = lights[i];
        PropReadBool(nodes[i], L"Enabled", light.enabled, false);
        PropReadInt(nodes[i], L"Colour", light.colour, 0xFFFFFFu);
        ReadReal(nodes[i], L"Angle", light.angle);
        ReadReal(nodes[i], L"Elevation", light.elevation);
        PropReadBool(nodes[i], L"Inverted", light.inverted, false);
    }
    return true;
}
