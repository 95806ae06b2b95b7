#pragma once
// The paper table: the paper kinds a page size can be made from (the usual
// printer paper codes), with their names, sizes and the unit they are shown
// in. Sizes are exact to the unit they are defined in, rounded to whole
// units of the caller's resolution.

#include <cstdint>
#include <string>
#include <vector>

class OCPaperSize {
public:
    // Paper codes: 1 letter, 3 tabloid, 4 ledger, 5 legal, 8 A3, 9 A4,
    // 11 A5, 13 B5, 34 B5 envelope; -1 the custom paper.
    static constexpr int kCustom = -1;

    // The kinds of the table, in the order the page-size lists show them.
    static const std::vector<int>& GetKinds();
    // The paper's name ("A4"; the custom paper's is the string table's
    // "Custom"); empty for a kind the table does not have.
    static std::wstring GetPaperNameFor(int kind);
    // Width and height at `upi` units per inch; false (and nothing set) for
    // the custom paper and unknown kinds.
    static bool GetPaperSizeFor(int kind, double upi, int32_t& width, int32_t& height);
    // The unit type the paper is shown in (1 inches, 2 millimetres; 5,
    // document units, for the custom paper and unknown kinds).
    static int GetUnitTypeFor(int kind);
};
