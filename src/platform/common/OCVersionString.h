#pragma once
// Text with the version placeholders ("%=ProductName%", "%=MajorVersion%",
// ...) replaced by the program's version values. A placeholder whose key the
// program does not know is left as it is, so the gap stays visible.

#include <string>
#include <string_view>

class OCVersionString {
public:
    explicit OCVersionString(std::wstring_view text);
    // The string-table entry of that id, expanded; empty when there is none.
    explicit OCVersionString(unsigned stringId);

    const std::wstring& Str() const { return m_text; }
    operator const std::wstring&() const { return m_text; }
    const wchar_t* c_str() const { return m_text.c_str(); }

    static std::wstring Expand(std::wstring_view text);

private:
    std::wstring m_text;
};
