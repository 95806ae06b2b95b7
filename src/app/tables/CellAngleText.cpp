#include "app/tables/CellAngleText.h"

#include <cwchar>

std::wstring CellAngleText::FromRotation(int hundredths)
{
    return std::to_wstring(((hundredths / 100) % 360 + 360) % 360);
}

std::wstring CellAngleText::Normalise(const std::wstring& typed)
{
    if (typed.empty())
        return typed;
    wchar_t* end = nullptr;
    const double value = std::wcstod(typed.c_str(), &end);
    if (end == typed.c_str())
        return typed;
    if (value < 0)
        return L"0";
    if (value >= 359)
        return L"359";
    return std::to_wstring(static_cast<int>(value));
}

std::optional<int> CellAngleText::PressedPreset(const std::wstring& text)
{
    for (int i = 0; i < 3; ++i)
        if (text == std::to_wstring(kPresets[i]))
            return i;
    return std::nullopt;
}

int CellAngleText::ToRotation(const std::wstring& text)
{
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)) * 100;
}

void CellAngleText::AddCell(int hundredths)
{
    const std::wstring text = FromRotation(hundredths);
    if (!m_any) {
        m_text = text;
        m_any = true;
    } else if (text != m_text) {
        m_text.clear();
    }
}
