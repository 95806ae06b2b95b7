#pragma once
// One entry of the program's string table, by id.

#include <string>

class OCResString {
public:
    explicit OCResString(unsigned id) : m_id(id) {}

    unsigned GetId() const { return m_id; }
    // The text, with the version placeholders expanded unless told not to;
    // empty when the table has no such id.
    std::wstring AsCString(bool expandPlaceholders = true) const;
    operator std::wstring() const { return AsCString(true); }

    // The raw text of an id; false (and `text` untouched) when there is none.
    static bool Lookup(unsigned id, std::wstring& text);
    // The raw text of an id, or the fallback when the table has none.
    static std::wstring TextOr(unsigned id, const wchar_t* fallback);

private:
    unsigned m_id;
};
