#include "text/StoryAttsFormatter.h"

#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/CColour.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "text/ColourAtt.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cmath>
#include <cwctype>
#include <tuple>

namespace {

// The glyph attribute number of the highlight colour.
constexpr int kHighlightAtt = 2;
// Points, the unit of text sizes in the engine (hundredths of them).
const OCUnit::UnitId kPoints(3);
const OCUnit::UnitId kDocumentUnits(5);

std::wstring Text(unsigned id, const wchar_t* fallback)
{
    return OCResString::TextOr(id, fallback);
}

const CVariant* Value(const Story::CAttsDelta& change, int number)
{
    const CVariant* v = change.Get(number);
    return v && v->IsInteger() ? v : nullptr;
}

int IntOf(const CVariant* v)
{
    return int(v->ToInt64());
}

// A number as a percentage, without needless decimals.
std::wstring Percent(double value)
{
    return OCFormatString(L"%g", std::round(value * 100) / 100);
}

std::wstring LanguageName(const std::wstring& code)
{
    const icu::Locale locale(OCToUtf8(code).c_str());
    icu::UnicodeString name;
    locale.getDisplayName(name);
    std::string utf8;
    name.toUTF8String(utf8);
    return utf8.empty() ? code : OCFromUtf8(utf8);
}

} // namespace

void StoryAttsFormatter::AddItem(const std::wstring& item, wchar_t separator)
{
    if (!m_text.empty() && !std::iswspace(m_text.back())) {
        if (m_text.back() != L':' && m_text.back() != L';' && m_text.back() != L',')
            m_text += separator;
        m_text += L' ';
    }
    m_text += item;
}

void StoryAttsFormatter::AddGroup(const std::wstring& group)
{
    if (!m_text.empty() && !std::iswspace(m_text.back()))
        m_text += L" + ";
    m_text += group;
}

void StoryAttsFormatter::AddFlag(bool on, const std::wstring& name)
{
    AddItem(on ? name : Text(5483, L"Not") + L" " + name);
}

void StoryAttsFormatter::AddChoice(int value, const std::wstring& label, std::initializer_list<const wchar_t*> table)
{
    std::wstring item = label.empty() ? std::wstring() : label + L" ";
    if (value >= 0 && size_t(value) < table.size())
        item += table.begin()[value];
    AddItem(item);
}

void StoryAttsFormatter::AddColour(const wchar_t* label, const void* attribute)
{
    AddItem(std::wstring(label) + L" ");
    const auto* att = static_cast<const Story::CAtt*>(attribute);
    const auto* colour = dynamic_cast<const ColourAtt*>(att);
    if (!colour) {
        // Plain engine colours and anything else have no name to show.
        AddItem(Text(5442, L"Disabled"));
        return;
    }
    std::wstring item = colour->GetColour().GetColourName();
    const int tint = colour->GetColour().GetTint() % 101;
    if (tint < 0)
        item += L", " + OCFormatString(Text(5463, L"-%d%%"), tint + 100);
    else if (tint > 0)
        item += L", " + OCFormatString(Text(5470, L"+%d%%"), 100 - tint);
    m_text += item;
}

std::wstring StoryAttsFormatter::Length(double documentUnits, const OCUnit::UnitId& unit) const
{
    return OCUnit(documentUnits, kDocumentUnits).Format(unit);
}

std::wstring StoryAttsFormatter::TextSize(double hundredths) const
{
    return OCUnit(hundredths / 100, kPoints).Format(m_textUnit);
}

std::wstring StoryAttsFormatter::DescribeGlyphAtts(const Story::CGlyphAtts& current,
                                                   const Story::CGlyphAttsDelta& change)
{
    using namespace Story::GlyphAttNo;
    m_text.clear();
    m_text.reserve(128);
    const CVariant* name = change.Get(kFontName);
    const CVariant* size = Value(change, kSize);
    if ((name && name->GetStringPtr()) || size) {
        AddItem(Text(5412, L"Font:"));
        AddItem(name && name->GetStringPtr() ? *name->GetStringPtr() : current.fontName, L',');
        AddItem(TextSize(size ? IntOf(size) : current.sizeHundredths), L',');
    }
    if (const CVariant* v = Value(change, kBold))
        AddFlag(IntOf(v) != 0, Text(5441, L"Bold"));
    const std::pair<int, std::pair<unsigned, const wchar_t*>> flags[] = {
        {kItalic, {5453, L"Italic"}}, {kStrikeOut, {5466, L"Strikeout"}}};
    for (const auto& [number, text] : flags)
        if (const CVariant* v = Value(change, number))
            AddFlag(IntOf(v) != 0, Text(text.first, text.second));
    if (const CVariant* v = Value(change, kCaps)) {
        // One setting in the engine: capitals as typed turns off the kind the text had.
        const int caps = IntOf(v);
        const bool small = caps == Story::CGlyphAtts::kSmallCaps
                           || (caps == Story::CGlyphAtts::kAsTyped && current.caps == Story::CGlyphAtts::kSmallCaps);
        AddFlag(caps != Story::CGlyphAtts::kAsTyped, small ? Text(5465, L"Small caps") : Text(5438, L"All caps"));
    }
    if (const CVariant* v = Value(change, kHidden))
        AddFlag(IntOf(v) != 0, Text(5452, L"Hidden"));
    if (const CVariant* v = Value(change, kUnderline))
        AddChoice(IntOf(v) != 0 ? 1 : 0, {}, {L"Not Underline", L"Underline"});
    if (const CVariant* v = Value(change, kPosition)) {
        const int position = IntOf(v);
        AddChoice(position == Story::CGlyphAtts::kSubscript     ? 1
                  : position == Story::CGlyphAtts::kSuperscript ? 2
                                                                : 0,
                  {}, {L"Not Subscript", L"Subscript", L"Superscript"});
    }
    if (const Story::CAtt* att = change.GetAtt(kColour))
        AddColour(Text(5413, L"Text colour:").c_str(), att);
    if (const Story::CAtt* att = change.GetAtt(kHighlightAtt))
        AddColour(Text(5408, L"Highlight colour:").c_str(), att);
    if (const CVariant* v = Value(change, kBaselineShift)) {
        // The engine's shift counts upwards.
        const int shift = IntOf(v);
        if (shift == 0)
            AddItem(Text(5436, L"Position normal"));
        else
            AddItem(OCFormatString(shift > 0 ? Text(5437, L"Raised %s") : Text(5435, L"Lowered %s"),
                                   TextSize(std::abs(shift))));
    }
    if (const CVariant* v = Value(change, kTracking)) {
        // Letter spacing is a share of the em: shown as a percentage.
        const int tracking = IntOf(v);
        if (tracking == 0)
            AddItem(Text(5455, L"Normal spacing"));
        else
            AddItem(OCFormatString(tracking > 0 ? Text(5461, L"Expanded %s") : Text(5460, L"Condensed %s"),
                                   Percent(std::abs(tracking) / 10.0) + L"%"));
    }
    if (const CVariant* v = change.Get(kLanguage); v && v->GetStringPtr() && !v->GetStringPtr()->empty())
        AddItem(OCFormatString(Text(5477, L"Language: %s"), LanguageName(*v->GetStringPtr())));
    std::wstring text;
    text.swap(m_text);
    return text;
}

std::wstring StoryAttsFormatter::DescribeParaAtts(const Story::CParaAtts& current, const Story::CParaAttsDelta& change)
{
    using namespace Story::ParaAttNo;
    m_text.clear();
    m_text.reserve(128);
    const CVariant* left = Value(change, kLeftIndent);
    const CVariant* right = Value(change, kRightIndent);
    const CVariant* first = Value(change, kFirstIndent);
    const CVariant* level = Value(change, kListLevel);
    if (left || right || first || level) {
        AddItem(Text(5414, L"Indent:"));
        const int firstValue = first ? IntOf(first) : current.firstIndent;
        if (left)
            AddItem(OCFormatString(Text(5496, L"Left %s"), Length(IntOf(left) + std::min(firstValue, 0), m_lineUnit)),
                    L',');
        if (right)
            AddItem(OCFormatString(Text(5498, L"Right %s"), Length(IntOf(right), m_lineUnit)), L',');
        if (first)
            AddItem(firstValue < 0 ? OCFormatString(Text(5495, L"Hanging %s"), Length(-firstValue, m_lineUnit))
                                   : OCFormatString(Text(5494, L"First %s"), Length(firstValue, m_lineUnit)),
                    L',');
        if (level)
            AddItem(OCFormatString(Text(5497, L"Level %d"), IntOf(level) + 1), L',');
    }
    if (const CVariant* v = Value(change, kAlignment))
        AddChoice(IntOf(v), Text(5407, L"Alignment:"), {L"Left", L"Centre", L"Right", L"Justified", L"Force-justified"});
    if (const CVariant* v = Value(change, kSpaceBefore))
        AddItem(OCFormatString(Text(5511, L"Space before: %s"), Length(IntOf(v), m_textUnit)));
    if (const CVariant* v = Value(change, kSpaceAfter))
        AddItem(OCFormatString(Text(5510, L"Space after: %s"), Length(IntOf(v), m_textUnit)));
    if (const CVariant* v = Value(change, kLineSpacing)) {
        // The engine's spacing is a share of the natural line height.
        AddItem(Text(5478, L"Line spacing:"));
        AddItem(Percent(IntOf(v)));
    }
    if (const CVariant* v = Value(change, kListRestart))
        AddFlag(IntOf(v) != 0, Text(5509, L"Restart numbering"));
    if (const CVariant* v = Value(change, kDirection))
        AddChoice(IntOf(v) - 1, Text(5416, L"Paragraph Direction:"), {L"Left to Right", L"Right to Left"});
    if (const CVariant* v = Value(change, kTabInterval))
        AddItem(OCFormatString(Text(5520, L"Default Tabstops: %s"), Length(IntOf(v), m_lineUnit)));
    if (const CVariant* v = change.Get(kTabs); v && v->GetStringPtr() && !v->GetStringPtr()->empty())
        AddGroup(Text(5521, L"[Tabstop Settings]"));
    for (const auto& [number, shown, hidden] : {std::tuple{kRuleAbove, 5515, 5504}, std::tuple{kRuleBelow, 5516, 5505}})
        if (change.GetAtts().count(number)) {
            const auto* rule = dynamic_cast<const Story::CLineAtt*>(change.GetAtt(number));
            if (rule && rule->IsVisible())
                AddGroup(Text(shown, number == kRuleAbove ? L"[Line Above Options]" : L"[Line Below Options]"));
            else
                AddItem(Text(hidden, number == kRuleAbove ? L"No Line Above" : L"No Line Below"));
        }
    if (const CVariant* v = Value(change, kListType)) {
        if (IntOf(v) == Story::CParaAtts::kNoList)
            AddItem(Text(5506, L"[No list]"));
        else
            AddGroup(IntOf(v) == Story::CParaAtts::kBulletList ? Text(5492, L"[Bullet List Settings]")
                                                               : Text(5507, L"[Numbered List Settings]"));
    }
    std::wstring text;
    text.swap(m_text);
    return text;
}
