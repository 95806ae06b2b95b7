#include "web/objects/menus/WebNavMenuProperties.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCUnit.h"

#include <cmath>

VT_IMPLEMENT_SERIAL(WebNavMenuProperties, CObject, VERSIONABLE_SCHEMA | WebNavMenuProperties::kArchiveSchema)

namespace {

constexpr unsigned kArialId = 1320;
constexpr double kDefaultFontPoints = 8.5;

int32_t PointsToDocUnits(double points)
{
    return static_cast<int32_t>(std::lround(OCUnit(points, OCUnit::UnitId(3)).GetValue(OCUnit::UnitId(5))));
}

void SerializeColour(CArchive& ar, OwnedColour& colour)
{
    if (ar.IsStoring()) {
        ar.WriteObject(colour.get());
        return;
    }
    colour.reset();
    colour.reset(static_cast<OrvelGDI::CColour*>(ar.ReadNewObject(OrvelGDI::CColour::GetThisClass())));
}

// The seven colours in their stored order.
struct ColourSlot {
    const wchar_t* key;
    OwnedColour WebNavMenuProperties::*member;
};

} // namespace

struct WebNavMenuProperties::Colours {
    static constexpr ColourSlot slots[] = {
        {L"BorderColour", &WebNavMenuProperties::m_borderColour},
        {L"FontColour", &WebNavMenuProperties::m_fontColour},
        {L"FontHiColour", &WebNavMenuProperties::m_fontHiColour},
        {L"MenuColour", &WebNavMenuProperties::m_menuColour},
        {L"MenuHiColour", &WebNavMenuProperties::m_menuHiColour},
        {L"ArrowColour", &WebNavMenuProperties::m_arrowColour},
        {L"ArrowHiColour", &WebNavMenuProperties::m_arrowHiColour},
    };
};

WebNavMenuProperties::WebNavMenuProperties() : m_fontSize(PointsToDocUnits(kDefaultFontPoints)) {}

WebNavMenuProperties::WebNavMenuProperties(const WebNavMenuProperties& other) : IPropHandler(), CObject(other)
{
    *this = other;
}

WebNavMenuProperties::~WebNavMenuProperties() = default;

WebNavMenuProperties& WebNavMenuProperties::operator=(const WebNavMenuProperties& other)
{
    if (this == &other)
        return *this;
    m_enabled = other.m_enabled;
    m_linesBetweenItems = other.m_linesBetweenItems;
    m_showBottom = other.m_showBottom;
    m_showRight = other.m_showRight;
    m_borderSize = other.m_borderSize;
    m_fontSize = other.m_fontSize;
    m_opacity = other.m_opacity;
    m_width = other.m_width;
    m_gap = other.m_gap;
    m_textAlignment = other.m_textAlignment;
    m_firstPopup = other.m_firstPopup;
    m_textStyle = other.m_textStyle;
    m_fontName = other.GetFontName();
    for (const ColourSlot& slot : Colours::slots)
        this->*slot.member = CloneColour((other.*slot.member).get());
    return *this;
}

double WebNavMenuProperties::GetFontSize(int unitType) const
{
    return OCUnit(m_fontSize, OCUnit::UnitId(kUnitDocument)).GetValue(OCUnit::UnitId(unitType));
}

std::wstring WebNavMenuProperties::GetFontName() const
{
    return m_fontName.empty() ? OCResString(kArialId).AsCString() : m_fontName;
}

std::wstring WebNavMenuProperties::FontNameOfNumber(int number)
{
    static const wchar_t* const kGeneric[] = {L"Cursive", L"Fantasy", L"Monospace", L"Sans-Serif", L"Serif"};
    if (number >= 0 && number < 5)
        return kGeneric[number];
    // The number indexed the font list of the machine that wrote the record,
    // which no other machine can know.
    return L"Times New Roman";
}

void WebNavMenuProperties::Serialize(CArchive& ar)
{
    int schema = kArchiveSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema > 2)
        OCFF::SerializeAsDWord(ar, m_opacity);
    if (schema > 1)
        OCFF::SerializeAsBool(ar, m_enabled);
    OCFF::SerializeAsWord(ar, m_borderSize);
    OCFF::SerializeAsWord(ar, m_fontSize);
    if (schema < 4) {
        int32_t number = 0;
        OCFF::SerializeAsWord(ar, number);
        if (ar.IsLoading())
            m_fontName = FontNameOfNumber(number);
    } else {
        OCFF::Serialize(ar, m_fontName);
    }
    if (schema > 4) {
        OCFF::SerializeAsBool(ar, m_linesBetweenItems);
        OCFF::SerializeAsDWord(ar, m_width);
    }
    if (schema > 5) {
        OCFF::SerializeAsBool(ar, m_showBottom);
        OCFF::SerializeAsBool(ar, m_showRight);
        OCFF::SerializeAsDWord(ar, m_gap);
    }
    if (schema > 6)
        OCFF::SerializeAsDWord(ar, m_textAlignment);
    if (schema > 7)
        OCFF::SerializeAsDWord(ar, m_firstPopup);
    if (schema > 8)
        OCFF::SerializeAsDWord(ar, m_textStyle);
    for (const ColourSlot& slot : Colours::slots)
        SerializeColour(ar, this->*slot.member);
}

bool WebNavMenuProperties::GetProperties(IClassProperty* node) const
{
    PropWriteBool(node, L"Enabled", m_enabled, true);
    PropWriteInt(node, L"Opacity", m_opacity, 100);
    PropWriteInt(node, L"BorderSize", m_borderSize, 1);
    // A unit value: the number with its unit, in the C locale.
    node->AddAttribute(L"FontSize", CVariant(OCUnit(m_fontSize, OCUnit::UnitId(kUnitDocument))
                                                 .Format(OCUnit::UnitId(kUnitPoints), OCUnit::Locale::C, 3)));
    PropWriteString(node, L"FontName", m_fontName);
    PropWriteBool(node, L"LinesBetweenItems", m_linesBetweenItems, false);
    PropWriteInt(node, L"Width", m_width, 0);
    PropWriteBool(node, L"IsShowBottom", m_showBottom, true);
    PropWriteBool(node, L"IsShowRight", m_showRight, true);
    PropWriteInt(node, L"Gap", m_gap, 1);
    PropWriteInt(node, L"TextAlignment", m_textAlignment, 0);
    PropWriteInt(node, L"FirstPopup", m_firstPopup, 0);
    PropWriteInt(node, L"TextStyle", m_textStyle, 0);
    for (const ColourSlot& slot : Colours::slots)
        WriteColourProperty(node, slot.key, (this->*slot.member).get());
    return true;
}

bool WebNavMenuProperties::SetProperties(IClassProperty* node)
{
    PropReadBool(node, L"Enabled", m_enabled, true);
    PropReadInt(node, L"Opacity", m_opacity, 100);
    PropReadInt(node, L"BorderSize", m_borderSize, 1);
    std::wstring size;
    OCUnit parsed;
    if (PropReadString(node, L"FontSize", size) &&
        OCUnit::ParseUnits(size, OCUnit::UnitId(kUnitDocument), parsed, OCUnit::Locale::C))
        m_fontSize = static_cast<int32_t>(std::lround(parsed.GetValue(OCUnit::UnitId(kUnitDocument))));
    PropReadString(node, L"FontName", m_fontName);
    PropReadBool(node, L"LinesBetweenItems", m_linesBetweenItems, false);
    PropReadInt(node, L"Width", m_width, 0);
    PropReadBool(node, L"IsShowBottom", m_showBottom, true);
    PropReadBool(node, L"IsShowRight", m_showRight, true);
    PropReadInt(node, L"Gap", m_gap, 1);
    PropReadInt(node, L"TextAlignment", m_textAlignment, 0);
    PropReadInt(node, L"FirstPopup", m_firstPopup, 0);
    PropReadInt(node, L"TextStyle", m_textStyle, 0);
    for (const ColourSlot& slot : Colours::slots)
        ReadColourProperty(node, slot.key, this->*slot.member);
    return true;
}
