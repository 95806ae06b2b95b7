#pragma once
// The CSS list styles that HTML text can show, and which one a list of the
// text engine comes closest to (its numbering format, or its bullet
// character judged with the bullet's font).
#include <string>

// 0 "none", 1 "disc", 2 "square", 3 "circle", 4 "decimal", 5 "upper-alpha",
// 6 "lower-alpha", 7 "upper-roman", 8 "lower-roman"; "none" otherwise.
const wchar_t* GetListStyleTypeName(int style);
// 1 "inside", anything else "outside".
const wchar_t* GetListStylePositionName(int position);

struct HtmlListDescription {
    enum Kind { kNone, kBullet, kNumbered };
    Kind kind = kNone;
    // Numbered lists: 1 upper roman, 2 lower roman, 3 upper alpha, 4 lower
    // alpha, anything else decimal.
    int numberFormat = 0;
    // Bullet lists: the bullet text and the font of its glyphs.
    std::u32string bulletText;
    std::wstring bulletFont;
};

// The list style number (0..8) that stands for the list in HTML.
int GetListStyleType(const HtmlListDescription& list);
