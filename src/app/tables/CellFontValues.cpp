#include "app/tables/CellFontValues.h"

#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "text/TextStoryFactory.h"

#include <cmath>

namespace Att = Story::GlyphAttNo;

namespace {

// The position list's entries (none, subscript, superscript) and the
// engine's positions.
constexpr int kPositionOfEntry[3] = {Story::CGlyphAtts::kNormal, Story::CGlyphAtts::kSubscript,
                                     Story::CGlyphAtts::kSuperscript};
// The capitals list's entries (none, small, all) and the engine's.
constexpr int kCapsOfEntry[3] = {Story::CGlyphAtts::kAsTyped, Story::CGlyphAtts::kSmallCaps,
                                 Story::CGlyphAtts::kAllCaps};

std::optional<int> EntryOf(const int (&table)[3], const CVariant* value)
{
    if (!value)
        return std::nullopt;
    const int64_t engine = value->ToInt64();
    for (int i = 0; i < 3; ++i)
        if (table[i] == engine)
            return i;
    return std::nullopt;
}

// The character change's attribute of each colour kind: the text colour,
// then the highlight behind the text.
constexpr int kColourAttOfKind[2] = {Att::kColour, 2};

// The engine keeps its flags as whole numbers.
CVariant Flagged(bool on)
{
    return CVariant(static_cast<int32_t>(on ? 1 : 0));
}

} // namespace

CellFontValues::CellFontValues(const Story::CGlyphAttsDelta* atts)
    : m_atts(atts ? new Story::CGlyphAttsDelta(*atts) : new Story::CGlyphAttsDelta)
{
}

CellFontValues::~CellFontValues() = default;

std::optional<bool> CellFontValues::Flag(int attribute) const
{
    const CVariant* value = m_atts->Get(attribute);
    return value ? std::optional<bool>(value->ToBool()) : std::nullopt;
}

std::optional<std::wstring> CellFontValues::GetFontName() const
{
    const CVariant* value = m_atts->Get(Att::kFontName);
    return value ? std::optional<std::wstring>(value->ToString()) : std::nullopt;
}

void CellFontValues::SetFontName(const std::wstring& name)
{
    m_atts->Add(Att::kFontName, CVariant(name));
}

std::optional<double> CellFontValues::GetSize() const
{
    const CVariant* value = m_atts->Get(Att::kSize);
    return value ? std::optional<double>(double(value->ToInt64()) / kSizeUnitsPerPoint) : std::nullopt;
}

void CellFontValues::SetSize(std::optional<double> points)
{
    if (!points || !std::isfinite(*points) || *points <= 0) {
        m_atts->Remove(Att::kSize);
        return;
    }
    m_atts->Add(Att::kSize, CVariant(static_cast<int32_t>(std::lround(*points * kSizeUnitsPerPoint))));
}

std::optional<int> CellFontValues::GetPosition() const
{
    return EntryOf(kPositionOfEntry, m_atts->Get(Att::kPosition));
}

void CellFontValues::SetPosition(int entry)
{
    if (entry >= 0 && entry < 3)
        m_atts->Add(Att::kPosition, CVariant(static_cast<int32_t>(kPositionOfEntry[entry])));
}

std::optional<int> CellFontValues::GetCaps() const
{
    return EntryOf(kCapsOfEntry, m_atts->Get(Att::kCaps));
}

void CellFontValues::SetCaps(int entry)
{
    if (entry >= 0 && entry < 3)
        m_atts->Add(Att::kCaps, CVariant(static_cast<int32_t>(kCapsOfEntry[entry])));
}

std::optional<CellFontValues::Style> CellFontValues::GetStyle() const
{
    const std::optional<bool> bold = Flag(Att::kBold);
    const std::optional<bool> italic = Flag(Att::kItalic);
    if (!bold || !italic)
        return std::nullopt;
    return static_cast<Style>((*bold ? 1 : 0) + (*italic ? 2 : 0));
}

void CellFontValues::SetStyle(Style style)
{
    m_atts->Add(Att::kBold, Flagged(style == kBold || style == kBoldItalic));
    m_atts->Add(Att::kItalic, Flagged(style == kItalic || style == kBoldItalic));
}

std::optional<bool> CellFontValues::GetUnderline() const
{
    return Flag(Att::kUnderline);
}

void CellFontValues::ClickUnderline()
{
    const std::optional<bool> now = GetUnderline();
    m_atts->Add(Att::kUnderline, Flagged(!now || !*now));
}

std::optional<bool> CellFontValues::GetStrikethrough() const
{
    return Flag(Att::kStrikeOut);
}

void CellFontValues::SetStrikethrough(bool on)
{
    m_atts->Add(Att::kStrikeOut, Flagged(on));
}

std::optional<uint32_t> CellFontValues::GetColour(ColourKind kind) const
{
    const auto* att = dynamic_cast<const Story::CColorAtt*>(m_atts->GetAtt(kColourAttOfKind[kind]));
    return att ? std::optional<uint32_t>(att->GetRGB()) : std::nullopt;
}

void CellFontValues::SetColour(ColourKind kind, std::optional<uint32_t> colour)
{
    if (!colour) {
        m_atts->RemoveAtt(kColourAttOfKind[kind]);
        return;
    }
    m_atts->AddAtt(kColourAttOfKind[kind], GetTextStoryFactory()->NewColorAtt(*colour).get());
}
