#pragma once
// The day number in a calendar's day cell, optionally with its ordinal
// suffix ("1st", "22nd"). The builders write one into each date cell; it
// never changes: a rebuild replaces it.
#include "platform/story/CGlyphField.h"

#include <string>

class GlyphFieldCalendarDate : public Story::CGlyphField {
public:
    static constexpr char kClassName[] = "GlyphFieldCalendarDate";

    GlyphFieldCalendarDate() = default;
    // The day of the month minus 1.
    GlyphFieldCalendarDate(int dayIndex, bool ordinal) : m_dayIndex(dayIndex), m_ordinal(ordinal) {}

    int GetDayIndex() const { return m_dayIndex; }
    bool IsOrdinal() const { return m_ordinal; }
    static std::wstring GetDescription();
    // The suffix of a day index (empty outside 0..30).
    static std::wstring OrdinalSuffix(int dayIndex);
    std::wstring GetValue() const;
    std::wstring Expand() const override;
    bool IsEqual(const GlyphFieldCalendarDate& other) const
    {
        return m_dayIndex == other.m_dayIndex && m_ordinal == other.m_ordinal;
    }
    size_t GetHash() const { return size_t(m_dayIndex); }

    // "date" unless 0, "ordinal" unless false.
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    int m_dayIndex = 0;
    bool m_ordinal = false;
};
