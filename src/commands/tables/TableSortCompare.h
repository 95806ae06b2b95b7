#pragma once
// How the table sort compares cells: numbers by value, texts with or
// without case, listed texts in the list's order before any other, and
// empty cells last whatever the direction.
#include <string>
#include <vector>

namespace Table {
class CCell;
}

class TableSortCompare {
public:
    // The answer for an empty text (first or second): empty cells go last
    // in either direction.
    static constexpr int kFirstEmpty = -2147483647;
    static constexpr int kSecondEmpty = 2147483647;

    TableSortCompare(int flags, std::vector<std::wstring> customOrder)
        : m_flags(flags), m_customOrder(std::move(customOrder))
    {
    }

    // Below, equal to or above 0; missing cells (a key not chosen) are equal.
    int CompareCells(const Table::CCell* a, const Table::CCell* b) const;
    int CompareTexts(const std::wstring& a, const std::wstring& b) const;
    // Whether the entry with these key cells goes before the other.
    bool Precedes(const std::vector<const Table::CCell*>& a, const std::vector<const Table::CCell*>& b) const;

    // A number the sort reads by value: an optional sign, digits and at most
    // one decimal point, blanks around.
    static bool ReadNumber(const std::wstring& text, double& value);

private:
    bool SameText(const std::wstring& a, const std::wstring& b) const;

    int m_flags;
    std::vector<std::wstring> m_customOrder;
};
