#pragma once
// One readable line describing a change of character or paragraph
// attributes, for text-style descriptions and the formats of find and
// replace: "Font: DejaVu Sans, 12 pt; Bold; Not Italic". Only changed
// attributes produce text; the current attributes decide how some of them
// read. Measures are shown in two units: the first for indents and tab
// stops, the second for text sizes and vertical spacing.

#include "platform/common/OCUnit.h"

#include <string>

namespace Story {
class CGlyphAtts;
class CGlyphAttsDelta;
class CParaAtts;
class CParaAttsDelta;
} // namespace Story

class StoryAttsFormatter {
public:
    StoryAttsFormatter(const OCUnit::UnitId& lineUnit, const OCUnit::UnitId& textUnit)
        : m_lineUnit(lineUnit), m_textUnit(textUnit)
    {
    }

    // Empty when the change sets nothing that can be described.
    std::wstring DescribeGlyphAtts(const Story::CGlyphAtts& current, const Story::CGlyphAttsDelta& change);
    std::wstring DescribeParaAtts(const Story::CParaAtts& current, const Story::CParaAttsDelta& change);

private:
    // The rules that join items: "a; b", "a, b", nothing doubled after a
    // label ending in a colon; groups joined by " + ".
    void AddItem(const std::wstring& item, wchar_t separator = L';');
    void AddGroup(const std::wstring& group);
    void AddFlag(bool on, const std::wstring& name);
    void AddChoice(int value, const std::wstring& label, std::initializer_list<const wchar_t*> table);
    void AddColour(const wchar_t* label, const void* att);
    // A length in document units, and a text size in hundredths of a point.
    std::wstring Length(double documentUnits, const OCUnit::UnitId& unit) const;
    std::wstring TextSize(double hundredths) const;

    OCUnit::UnitId m_lineUnit;
    OCUnit::UnitId m_textUnit;
    std::wstring m_text;
};
