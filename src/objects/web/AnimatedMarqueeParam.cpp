#include "objects/web/AnimatedMarqueeParam.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CRGBColour.h"
#include "web/objects/menus/OwnedColour.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(AnimatedMarqueeParam, CObject, 1)

namespace {

const wchar_t* const kPositionNames[] = {L"Top", L"Middle", L"Bottom", L""};
const wchar_t* const kDirectionNames[] = {L"LeftToRight", L"RightToLeft", L""};

// The typefaces of the oldest records, stored as an index.
std::wstring LegacyFont(uint16_t index)
{
    return index == 0 ? L"Times New Roman" : index == 1 ? L"Arial" : L"Courier New";
}

} // namespace

AnimatedMarqueeParam::AnimatedMarqueeParam()
    : m_hyperlink(std::make_unique<Hyperlink>()), m_colour(std::make_unique<CRGBColour>(0xFFFFFF))
{
}

AnimatedMarqueeParam::AnimatedMarqueeParam(const AnimatedMarqueeParam& other)
    : CObject(), m_sizeRelative(other.m_sizeRelative), m_size(other.m_size), m_speed(other.m_speed),
      m_style(other.m_style), m_position(other.m_position), m_direction(other.m_direction), m_text(other.m_text),
      m_font(other.m_font), m_hyperlink(std::make_unique<Hyperlink>(*other.m_hyperlink)),
      m_colour(other.m_colour->Clone())
{
}

AnimatedMarqueeParam::~AnimatedMarqueeParam() = default;

bool AnimatedMarqueeParam::operator==(const AnimatedMarqueeParam& o) const
{
    return this == &o ||
           (m_sizeRelative == o.m_sizeRelative && m_size == o.m_size && m_speed == o.m_speed &&
            m_style == o.m_style && m_position == o.m_position && m_direction == o.m_direction &&
            m_text == o.m_text && m_font == o.m_font && m_hyperlink->IsEqual(*o.m_hyperlink) &&
            ColoursEqual(m_colour.get(), o.m_colour.get()));
}

void AnimatedMarqueeParam::SetColour(std::unique_ptr<CColour> colour)
{
    if (colour)
        m_colour = std::move(colour);
}

Hyperlink* AnimatedMarqueeParam::SetHyperlink(std::unique_ptr<Hyperlink> link)
{
    m_hyperlink = link ? std::move(link) : std::make_unique<Hyperlink>();
    return m_hyperlink.get();
}

void AnimatedMarqueeParam::Serialize(CArchive& ar)
{
    const int schema = OCFF::SerializeSchemaUpTo(ar, kSchema);
    if (ar.IsStoring()) {
        ar << m_text;
        m_hyperlink->Serialize(ar);
        m_sizeRelative = false;
        ar.WriteObject(m_colour.get());
        uint16_t speed = static_cast<uint16_t>(m_speed);
        ar << speed << m_font;
        ar << static_cast<uint16_t>(m_size) << static_cast<uint16_t>(m_style) << static_cast<uint16_t>(m_position)
           << static_cast<uint16_t>(m_direction);
        return;
    }
    // Read whole before anything is taken: a damaged record leaves the message.
    std::wstring text;
    ar >> text;
    auto link = std::make_unique<Hyperlink>();
    if (schema >= 1) {
        link->Serialize(ar);
    } else {
        std::wstring url;
        ar >> url;
        link->SetURL(url);
    }
    std::unique_ptr<CColour> colour(static_cast<CColour*>(ar.ReadObject(RUNTIME_CLASS(CColour))));
    if (!colour)
        ar.ThrowArchive(CArchiveException::badClass);
    uint16_t speed = 0, size = 0, style = 0, position = 0, direction = 0;
    std::wstring font;
    ar >> speed;
    if (schema >= 1) {
        ar >> font;
    } else {
        uint16_t index = 0;
        ar >> index;
        font = LegacyFont(index);
    }
    ar >> size >> style >> position >> direction;
    m_text = std::move(text);
    m_hyperlink = std::move(link);
    m_colour = std::move(colour);
    m_speed = static_cast<int16_t>(speed);
    m_font = std::move(font);
    m_size = static_cast<int16_t>(size);
    m_style = style;
    m_position = position;
    m_direction = direction;
    if (schema >= 1)
        m_sizeRelative = false;
}

bool AnimatedMarqueeParam::GetProperties(IClassProperty* node) const
{
    PropWriteString(node, L"Text", m_text);
    PutChildProperties(node, L"Hyperlink", *m_hyperlink);
    WriteColourProperty(node, L"Colour", m_colour.get());
    PropWriteString(node, L"Font", m_font);
    PropWriteInt(node, L"Speed", m_speed, 4);
    PropWriteInt(node, L"Size", m_size, 25);
    PropWriteInt(node, L"Style", m_style, 0);
    PropWriteEnum(node, L"Position", m_position, kMiddle, kPositionNames);
    PropWriteEnum(node, L"Direction", m_direction, kRightToLeft, kDirectionNames);
    return true;
}

bool AnimatedMarqueeParam::SetProperties(IClassProperty* node)
{
    PropReadStringOrEmpty(node, L"Text", m_text);
    GetChildProperties(node, L"Hyperlink", *m_hyperlink);
    ReadColourProperty(node, L"Colour", m_colour);
    PropReadStringOrEmpty(node, L"Font", m_font);
    PropReadInt(node, L"Speed", m_speed, 4);
    PropReadInt(node, L"Size", m_size, 25);
    PropReadInt(node, L"Style", m_style, 0);
    int position = m_position;
    PropReadEnum(node, L"Position", position, kMiddle, kPositionNames);
    m_position = position;
    int direction = m_direction;
    PropReadEnum(node, L"Direction", direction, kRightToLeft, kDirectionNames);
    m_direction = direction;
    // Property records always hold the size in pixels.
    m_sizeRelative = false;
    return true;
}
