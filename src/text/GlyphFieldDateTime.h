#pragma once
// A text field of the date or time in one of the program's formats; layouts
// that show field descriptions show "{Date Modified}" instead.

#include "platform/story/CGlyphField.h"

#include <ctime>
#include <string>

// The text of a date/time format number (0 to 4 times, 100 to 109 dates)
// for a time (now when null); empty for any other number.
std::wstring FormatDateTimeField(int format, const std::tm* time = nullptr);

class GlyphFieldDateTime : public Story::CGlyphField {
public:
    static constexpr char kClassName[] = "GlyphFieldDateTime";
    static constexpr int kDefaultFormat = 100;

    explicit GlyphFieldDateTime(int format = kDefaultFormat) : m_format(format) {}
    int GetFormat() const { return m_format; }
    std::wstring GetDescription() const { return L"{Date Modified}"; }
    std::wstring GetValue() const { return FormatDateTimeField(m_format); }
    std::wstring Expand() const override;

    // "format" when not 0 (a missing entry reads as 0).
    std::string GetStoredClassName() const override { return kClassName; }
    bool WriteProperties(IClassProperty* node) const override;
    bool ReadProperties(IClassProperty* node) override;

private:
    int m_format;
};
