#pragma once
// Number formatting and parsing in the C locale ("19.99", never "19,99"),
// whatever locale the process runs in: the form for files, HTML, CSS and URLs.

#include <string>
#include <string_view>

class OCCLocale {
public:
    // `format` is one printf conversion for the argument's type
    // ("%lld", "%08llx", "%llu", "%.3f", "%g").
    static std::wstring FormatNumber(const char* format, long long value);
    static std::wstring FormatNumber(const char* format, unsigned long long value);
    static std::wstring FormatDouble(double value, const char* format);

    // Parses a whole decimal number (leading and trailing blanks allowed);
    // false when the text is not one.
    static bool ParseDouble(std::wstring_view text, double& value);
};
