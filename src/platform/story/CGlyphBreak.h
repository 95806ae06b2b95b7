#pragma once
// Break glyphs of the text engine: characters that end a line, a column, a
// page or a frame without ending the paragraph.

namespace Story {

struct CGlyphBreak {
    enum Type { kNone = -1, kLine = 0, kColumn = 1, kPage = 2, kFrame = 100 };
    static constexpr wchar_t kLineCharacter = 0x2028;
    static constexpr wchar_t kColumnCharacter = 0x000C;
    static constexpr wchar_t kPageCharacter = 0x000B;
    static constexpr wchar_t kFrameCharacter = 0x001C;

    static Type GetBreakType(wchar_t c)
    {
        switch (c) {
        case kLineCharacter: return kLine;
        case kColumnCharacter: return kColumn;
        case kPageCharacter: return kPage;
        case kFrameCharacter: return kFrame;
        default: return kNone;
        }
    }
    // The character of a break type; 0 for none.
    static wchar_t GetCharacter(int type)
    {
        switch (type) {
        case kLine: return kLineCharacter;
        case kColumn: return kColumnCharacter;
        case kPage: return kPageCharacter;
        case kFrame: return kFrameCharacter;
        default: return 0;
        }
    }
};

} // namespace Story
