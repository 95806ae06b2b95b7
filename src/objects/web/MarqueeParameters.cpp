#include "objects/web/MarqueeParameters.h"

#include "objects/web/AnimatedMarqueeParam.h"
#include "platform/common/OCFormatString.h"
#include "web/site/text/HtmlText.h"

namespace {

std::wstring Rgb(const OrvelGDI::CColour& colour)
{
    const auto rgb = static_cast<uint32_t>(colour.GetRGB());
    return OCFormatString(L"%d,%d,%d", int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

// A value inside the "KEY:value;" list: a semicolon would end it early.
std::wstring ListValue(const std::wstring& text, int codePage)
{
    return EncodeHtmlText(GetHtmlEntityMap(), text, codePage, false, true);
}

std::wstring StyleWord(int32_t style)
{
    std::wstring word;
    if (style & AnimatedMarqueeParam::kBold)
        word += L"BOLD";
    if (style & AnimatedMarqueeParam::kItalic)
        word += L"ITALIC";
    return word;
}

} // namespace

std::vector<MarqueeParameter> MakeMarqueeParameters(const OrvelGDI::CColour& background,
                                                    const std::vector<const AnimatedMarqueeParam*>& messages,
                                                    const std::vector<std::wstring>& links, int codePage)
{
    std::vector<MarqueeParameter> params;
    params.emplace_back(L"Global", L"FPS:60;BACKGROUND:" + Rgb(background) + L";");
    for (size_t i = 0; i < messages.size(); ++i) {
        const AnimatedMarqueeParam& m = *messages[i];
        const wchar_t* position = m.GetPosition() == AnimatedMarqueeParam::kMiddle   ? L"MIDDLE"
                                  : m.GetPosition() == AnimatedMarqueeParam::kBottom ? L"BOTTOM"
                                                                                     : L"TOP";
        std::wstring value =
            OCFormatString(L"TYPE:TEXT;SPEED:%d;TEXT:%s;FONT:%s;SIZE:%d;STYLE:%s;COLOUR:%s;POSITION:%s;DIRECTION:%s;",
                           m.GetSpeed(), ListValue(m.GetText(), codePage), ListValue(m.GetFont(), codePage),
                           m.GetSize(), StyleWord(m.GetStyle()), Rgb(m.GetColour()), std::wstring(position),
                           std::wstring(m.GetDirection() != 0 ? L"LEFTWARDS" : L"RIGHTWARDS"));
        if (i < links.size() && !links[i].empty())
            value += L"URL:" + ListValue(links[i], codePage) + L";";
        params.emplace_back(OCFormatString(L"Event%d", int(i + 1)), std::move(value));
    }
    return params;
}
