#include "app/frame/FrameRules.h"

namespace FrameRules {

int ThemeIndex(int setting)
{
    return setting < 0 || setting > 7 ? 1 : setting;
}

const wchar_t* ThemeName(int index)
{
    static const wchar_t* const kNames[] = {L"Slate", L"Grey", L"Silver", L"Blue", L"Aqua", L"Silver Blue", L"Classic"};
    const int i = ThemeIndex(index);
    return kNames[i == 7 ? 1 : i];
}

bool ShowSitesBar(int setting, bool inPrintPreview, int tabCount)
{
    if (inPrintPreview)
        return false;
    return setting == 2 || (setting == 1 && tabCount > 1);
}

std::wstring DisplayTitle(const std::wstring& title, bool modified)
{
    const bool marked = title.size() >= 2 && title.compare(title.size() - 2, 2, L" *") == 0;
    return modified && !marked ? title + L" *" : title;
}

} // namespace FrameRules
