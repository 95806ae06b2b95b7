#include "web/site/text/HtmlListStyles.h"

#include "platform/common/OCStringConv.h"

namespace {

bool InRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

// The style a bullet character shows as; 0 when the font gives no answer.
int FromSymbolFonts(char32_t c, const std::wstring& font)
{
    if (OCAsciiEqualNoCase(font, L"symbol")) {
        if (c == 0xF0B0)
            return 3;
        if (c == 0xF0B7)
            return 1;
    } else if (OCAsciiEqualNoCase(font, L"wingdings")) {
        if (c == 0xF06C || c == 0xF09F)
            return 1;
        if (c == 0xF06D)
            return 3;
        if (InRange(c, 0xF06E, 0xF072) || c == 0xF0A0 || c == 0xF0A7 || c == 0xF0A8 || c == 0xF0FE)
            return 2;
    } else if (OCAsciiEqualNoCase(font, L"wingdings2")) {
        if (InRange(c, 0xF095, 0xF09E))
            return 1;
        if (InRange(c, 0xF09F, 0xF0AA))
            return 2;
    }
    return 0;
}

} // namespace

const wchar_t* GetListStyleTypeName(int style)
{
    static constexpr const wchar_t* kNames[] = {L"none",        L"disc",        L"square",
                                                L"circle",      L"decimal",     L"upper-alpha",
                                                L"lower-alpha", L"upper-roman", L"lower-roman"};
    return style >= 0 && style < 9 ? kNames[style] : kNames[0];
}

const wchar_t* GetListStylePositionName(int position)
{
    return position == 1 ? L"inside" : L"outside";
}

int GetListStyleType(const HtmlListDescription& list)
{
    switch (list.kind) {
    case HtmlListDescription::kNone:
        return 0;
    case HtmlListDescription::kNumbered:
        switch (list.numberFormat) {
        case 1: return 7;
        case 2: return 8;
        case 3: return 5;
        case 4: return 6;
        default: return 4;
        }
    case HtmlListDescription::kBullet:
        break;
    }
    if (list.bulletText.empty())
        return 1;
    const char32_t c = list.bulletText.front();
    if (const int style = FromSymbolFonts(c, list.bulletFont))
        return style;
    if (c == 0x00B0 || c == 0x25CF)
        return 1;
    if (c == 0x25A0 || c == 0x25A1 || c == 0x25AA)
        return 2;
    if (c == 0x25CB)
        return 3;
    return 1;
}
