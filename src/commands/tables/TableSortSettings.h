#pragma once
// What the user chose to sort a table by: up to three keys, each a column
// (sorting rows) or a row (sorting columns), each ascending or descending,
// and how cells compare.
#include <array>
#include <string>
#include <vector>

struct TableSortSettings {
    static constexpr int kNoKey = -1;

    // True: the keys are columns and rows are reordered ("Columns");
    // false: the keys are rows and columns are reordered ("Rows").
    bool byColumns = true;
    // Column (row) indices of the whole table; kNoKey for none. A key after
    // a missing one is not used.
    std::array<int, 3> keys{0, kNoKey, kNoKey};
    std::array<bool, 3> ascending{true, true, true};
    // The range's first row (column) is a header and stays in place.
    bool header = false;
    bool caseSensitive = false;
    bool numbersAsText = false;
    // The order listed texts sort in, before any other ("Mon", "Tue"...);
    // empty for none.
    std::vector<std::wstring> customOrder;

    // The comparison flags the settings give.
    static constexpr int kFirstAscending = 0x01;
    static constexpr int kSecondAscending = 0x02;
    static constexpr int kThirdAscending = 0x04;
    static constexpr int kIgnoreCase = 0x08;
    static constexpr int kNumbersByValue = 0x10;
    static constexpr int kEmptyLast = 0x20;
    int Flags() const;

    // The choices of the primary sort key order; the first means none.
    static const std::vector<std::wstring>& OrderChoices();
    // A choice split at its commas, each entry trimmed; what follows the
    // last comma is dropped (so "Normal" gives an empty list).
    static std::vector<std::wstring> ParseOrder(const std::wstring& choice);
};
