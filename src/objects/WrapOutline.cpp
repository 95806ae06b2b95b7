#include "objects/WrapOutline.h"

#include "objects/IAnchorRecord.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/geometry/O2DLtBase.h"
#include "platform/geometry/O2DPolyPolygon.h"
#include "platform/geometry/OCFFRect.h"

#include <string>

VT_IMPLEMENT_SERIAL(WrapOutline, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

const CRect kDefaultBorders{WrapOutline::kDefaultBorder, WrapOutline::kDefaultBorder,
                            WrapOutline::kDefaultBorder, WrapOutline::kDefaultBorder};

const wchar_t* const kKindNames[] = {L"Text", L"Shape", L"Floating", L"Inline"};

std::wstring DefaultsKey(const wchar_t* what, WrapOutline::Kind kind)
{
    return std::wstring(L"Wrap ") + what + L' ' + kKindNames[kind];
}

// An enumeration stored by name: written when the bag saves defaults or the
// value is not 0; a missing or unknown name reads as 0 when the bag applies
// defaults and otherwise leaves the value.
void WriteEnumName(IClassProperty* bag, const wchar_t* key, int32_t value, const wchar_t* const* names)
{
    if (value != 0 || bag->GetSaveDefaults())
        bag->AddAttribute(key, CVariant(Kernel::GetEnumName(value, names)));
}

void ReadEnumName(IClassProperty* bag, const wchar_t* key, int32_t& value, const wchar_t* const* names)
{
    int found = 0;
    if (bag->HasAttribute(key) && Kernel::GetEnumFromName(bag->GetAttributeStr(key).c_str(), found, names))
        value = found;
    else if (bag->GetLoadDefaults())
        value = 0;
}

// A rectangle is one attribute: two points, (left, top) and (right, bottom).
void WriteRect(IClassProperty* bag, const wchar_t* key, const CRect& r)
{
    bag->AddAttribute(key, CVariant(std::vector<CVariantPoint>{{r.left, r.top}, {r.right, r.bottom}}));
}

bool ReadRect(IClassProperty* bag, const wchar_t* key, CRect& r)
{
    CVariant value;
    std::vector<CVariantPoint> points;
    if (!bag->GetAttribute(key, value) || value.GetArray(points) != 2)
        return false;
    r = CRect(points[0].x, points[0].y, points[1].x, points[1].y);
    return true;
}

} // namespace

WrapOutline::WrapOutline(const WrapOutline& other) : IPropHandler(other), CObject(other)
{
    CopyFrom(other);
}

WrapOutline& WrapOutline::operator=(const WrapOutline& other)
{
    CopyFrom(other);
    return *this;
}

WrapOutline::~WrapOutline() = default;

void WrapOutline::CopyFrom(const WrapOutline& other)
{
    m_outline = other.m_outline;
    m_style = other.m_style;
    m_side = other.m_side;
    m_borders = other.m_borders;
}

void WrapOutline::Reset()
{
    m_outline.DeleteAll();
    m_style = Story::WRAP_NONE;
    m_side = Story::WRAP_SIDE_ALL;
    m_borders = kDefaultBorders;
}

void WrapOutline::SetDistances(int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    m_borders = CRect(left, top, right, bottom);
}

void WrapOutline::Transform(const O2DLtBase& transform)
{
    m_outline.Transform(transform);
}

namespace {

// Curves become polygons within this many document units.
constexpr double kWrapFlatness = 250;

Kernel::CPtr<Story::CWrapShapeCopy> NewWrapShape(const WrapOutline& w)
{
    Kernel::CPtr<Story::CWrapShapeCopy> shape(new Story::CWrapShapeCopy);
    shape->SetWrapStyle(w.GetStyle());
    shape->SetWrapToSide(w.GetSide());
    shape->SetBorders(w.GetBorders());
    return shape;
}

} // namespace

void WrapOutline::BuildWrapShape(Kernel::CPtr<Story::CWrapShapeCopy>& holder, const O2DLtBase& transform) const
{
    Kernel::CPtr<Story::CWrapShapeCopy> shape = NewWrapShape(*this);
    O2DPolyCurve outline(m_outline);
    outline.Transform(transform);
    O2DPolyPolygon polygons;
    outline.ExpandAdaptive(polygons, kWrapFlatness);
    if (m_style == Story::WRAP_TOP_AND_BOTTOM || m_style == Story::WRAP_SQUARE)
        shape->SetRectangle(polygons.GetBBox());
    else
        shape->SetPolyPolygon(polygons.GetAllPoints().data(), polygons.GetCounts().data(), polygons.GetPolygonCount());
    holder = std::move(shape);
}

void WrapOutline::BuildWrapShapeForRect(Kernel::CPtr<Story::CWrapShapeCopy>& holder, const O2DLtBase& transform,
                                        const CRect& rect) const
{
    Kernel::CPtr<Story::CWrapShapeCopy> shape = NewWrapShape(*this);
    CPoint corners[4] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}};
    transform.ApplyTo(corners, 4);
    shape->SetPolygon(corners, 4);
    holder = std::move(shape);
}

bool WrapOutline::Equals(const WrapOutline& other) const
{
    return m_style == other.m_style && m_side == other.m_side && m_borders == other.m_borders &&
           m_outline == other.m_outline;
}

void WrapOutline::LoadDefaults(const OCAttributesMgr& settings, Kind kind)
{
    int style = m_style;
    int side = m_side;
    OCAttrRect borders{m_borders.left, m_borders.top, m_borders.right, m_borders.bottom};
    settings.Get(DefaultsKey(L"Style", kind), style);
    settings.Get(DefaultsKey(L"Side", kind), side);
    settings.Get(DefaultsKey(L"Borders", kind), borders);
    m_style = style;
    m_side = side;
    m_borders = CRect(borders.left, borders.top, borders.right, borders.bottom);
}

void WrapOutline::SaveDefaults(OCAttributesMgr& settings, Kind kind, const IAnchorRecord* anchor) const
{
    if (anchor)
        kind = anchor->IsFloating() ? KIND_FLOATING : KIND_INLINE;
    settings.Set(DefaultsKey(L"Style", kind), static_cast<int>(m_style));
    if (m_style != Story::WRAP_NONE)
        settings.Set(DefaultsKey(L"Side", kind), static_cast<int>(m_side));
    if (m_style != Story::WRAP_NONE || kind == KIND_INLINE)
        settings.Set(DefaultsKey(L"Borders", kind),
                     OCAttrRect{m_borders.left, m_borders.top, m_borders.right, m_borders.bottom});
    if (anchor)
        anchor->SaveDefaults(settings);
}

void WrapOutline::Serialize(CArchive& ar)
{
    int schema = 1;
    OCFF::SerializeSchema(ar, schema);
    OCFF::SerializeAsDWord(ar, m_style);
    OCFF::SerializeAsDWord(ar, m_side);
    // The borders are stored twice; a reader keeps the second copy.
    OCFF::Serialize(ar, m_borders);
    OCFF::Serialize(ar, m_borders);
    if (ar.IsStoring() || schema >= 1) {
        m_outline.Serialize(ar);
    } else {
        O2DPolyPolygon polygons;
        polygons.Serialize(ar);
        m_outline.DeleteAll();
        m_outline.AddCurves(polygons);
    }
}

bool WrapOutline::GetProperties(IClassProperty* bag) const
{
    WriteEnumName(bag, L"WrapStyle", m_style, Kernel::EnumTraits<Story::WrapStyle>::c_names);
    WriteEnumName(bag, L"WrapToSide", m_side, Kernel::EnumTraits<Story::WrapToSide>::c_names);
    if (m_borders != kDefaultBorders || bag->GetSaveDefaults())
        WriteRect(bag, L"Borders", m_borders);
    if (!m_outline.IsEmpty())
        m_outline.GetProperties(bag->AddProperty(L"Outline"));
    return true;
}

bool WrapOutline::SetProperties(IClassProperty* bag)
{
    ReadEnumName(bag, L"WrapStyle", m_style, Kernel::EnumTraits<Story::WrapStyle>::c_names);
    ReadEnumName(bag, L"WrapToSide", m_side, Kernel::EnumTraits<Story::WrapToSide>::c_names);
    if (!ReadRect(bag, L"Borders", m_borders) && bag->GetLoadDefaults())
        m_borders = kDefaultBorders;
    if (IClassProperty* outline = bag->GetChild(L"Outline"); !outline || !m_outline.SetProperties(outline))
        m_outline.DeleteAll();
    return true;
}
