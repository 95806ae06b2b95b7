#include "document/core/CSnapGrid.h"

#include "document/core/AppSettingsSource.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <cmath>

VT_IMPLEMENT_SERIAL(CSnapGrid, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr uint32_t kAppDefaultColour = 0xBEB4B4; // red 180, green 180, blue 190
constexpr uint32_t kStoredDefaultColour = 0x9E9E9E;
constexpr double kStoredDefaultGap = 72000.0;

} // namespace

CSnapGrid::CSnapGrid()
{
    ReadAppSettings();
}

void CSnapGrid::ReadAppSettings()
{
    visible = GetAppSettingBool(L"Grid Dots Visible", false);
    spacing = GetAppSettingDouble(L"Grid Dots Value", 15000.0);
    subdivisions = GetAppSettingInt(L"Grid Dots Subdivisions", 1);
    colour = static_cast<uint32_t>(GetAppSettingInt(L"Grid Dots Colour", static_cast<int>(kAppDefaultColour)));
    style = GetAppSettingInt(L"Grid Dots Style", kDots);
    toBack = GetAppSettingBool(L"Grid Dots To Back", false);
    Sanitize();
}

CSnapGrid& CSnapGrid::operator=(const CSnapGrid& o)
{
    style = o.style;
    spacing = o.spacing;
    subdivisions = o.subdivisions;
    visible = o.visible;
    colour = o.colour;
    origin = o.origin;
    toBack = o.toBack;
    return *this;
}

bool CSnapGrid::operator==(const CSnapGrid& o) const
{
    return style == o.style && spacing == o.spacing && subdivisions == o.subdivisions && visible == o.visible &&
           colour == o.colour && origin == o.origin && toBack == o.toBack;
}

void CSnapGrid::Sanitize()
{
    // A grid of no spacing would have endless lines to draw and snap to.
    if (!std::isfinite(spacing) || spacing < 1.0)
        spacing = 1.0;
    if (subdivisions < 1)
        subdivisions = 1;
}

void CSnapGrid::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsLoading() && (schema < 0 || schema > kSchema))
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::SerializeAsDWord(ar, style);
    OCFF::SerializeAsDWord(ar, colour);
    int32_t legacySpacing = 0;
    OCFF::SerializeAsDWord(ar, legacySpacing);
    OCFF::Serialize(ar, visible);
    if (schema >= 1) {
        int32_t x = origin.x, y = origin.y;
        OCFF::SerializeAsDWord(ar, x);
        OCFF::SerializeAsDWord(ar, y);
        origin = CPoint(x, y);
    }
    if (schema >= 2)
        OCFF::Serialize(ar, toBack);
    if (schema >= 3)
        OCFF::SerializeAsDWord(ar, subdivisions);
    if (ar.IsLoading())
        spacing = legacySpacing;
    if (schema >= 4)
        OCFF::Serialize(ar, spacing);
    if (ar.IsLoading())
        Sanitize();
}

bool CSnapGrid::GetProperties(IClassProperty* bag) const
{
    PropWriteInt(bag, L"Style", style, kDots);
    PropWriteDword(bag, L"Colour", colour, kStoredDefaultColour);
    if (spacing != kStoredDefaultGap || bag->GetSaveDefaults())
        bag->AddAttribute(L"Gap", CVariant(spacing));
    PropWriteInt(bag, L"Subdivisions", subdivisions, 1);
    PropWriteBool(bag, L"Visible", visible, false);
    PropWriteBool(bag, L"ToBack", toBack, false);
    WritePointProperty(bag, L"Origin", origin, CPoint(0, 0));
    return true;
}

bool CSnapGrid::SetProperties(IClassProperty* bag)
{
    PropReadInt(bag, L"Style", style, kDots);
    PropReadInt(bag, L"Colour", colour, kStoredDefaultColour);
    CVariant gap;
    if (bag->GetAttribute(L"Gap", gap))
        spacing = gap.ToDouble();
    else if (bag->GetLoadDefaults())
        spacing = kStoredDefaultGap;
    PropReadInt(bag, L"Subdivisions", subdivisions, 1);
    PropReadBool(bag, L"Visible", visible, false);
    PropReadBool(bag, L"ToBack", toBack, false);
    ReadPointProperty(bag, L"Origin", origin, CPoint(0, 0));
    Sanitize();
    return true;
}
