#pragma once
// The subsets the insert-symbol dialog offers: Unicode blocks of the basic
// plane in a fixed order. Index -1 stands for all characters.
#include <span>

struct UnicodeBlock {
    char16_t first;
    char16_t last;
    const wchar_t* name;
};

class UnicodeBlocks {
public:
    static std::span<const UnicodeBlock> All();
    static const wchar_t* Name(int index);
    // 0 for -1.
    static char16_t First(int index);
    // The first block in table order that holds the code, -1 for none.
    static int Find(char16_t code);
};
