#include "tools/ContextBarEdit.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <cwctype>

ContextBarEdit::ContextBarEdit(double minimum, double maximum, int decimals, std::wstring unit, Value value,
                               Commit commit)
    : m_minimum(std::min(minimum, maximum)), m_maximum(std::max(minimum, maximum)),
      m_decimals(std::clamp(decimals, 0, 6)), m_unit(std::move(unit)), m_value(std::move(value)),
      m_commit(std::move(commit))
{
}

std::wstring ContextBarEdit::GetText() const
{
    double value = m_value ? m_value() : 0;
    if (!std::isfinite(value))
        value = 0;
    const double scale = std::pow(10.0, m_decimals);
    value = std::round(value * scale) / scale;
    if (value == 0)
        value = 0; // no "-0"
    wchar_t text[64];
    std::swprintf(text, 64, L"%.*f", m_decimals, value);
    return text + m_unit;
}

std::optional<double> ContextBarEdit::Parse(const std::wstring& text) const
{
    std::wstring s = text;
    // Either decimal mark is accepted.
    std::replace(s.begin(), s.end(), L',', L'.');
    const wchar_t* begin = s.c_str();
    wchar_t* end = nullptr;
    const double value = std::wcstod(begin, &end);
    if (end == begin || !std::isfinite(value))
        return std::nullopt;
    std::wstring rest(end);
    rest.erase(std::remove_if(rest.begin(), rest.end(), [](wchar_t c) { return std::iswspace(c) != 0; }), rest.end());
    std::wstring unit = m_unit;
    unit.erase(std::remove_if(unit.begin(), unit.end(), [](wchar_t c) { return std::iswspace(c) != 0; }), unit.end());
    if (!rest.empty() && rest != unit)
        return std::nullopt;
    return std::clamp(value, m_minimum, m_maximum);
}

bool ContextBarEdit::Enter(const std::wstring& text)
{
    const std::optional<double> value = Parse(text);
    if (!value || !m_commit)
        return false;
    // A commit may rebuild the bar and free this control: call a copy.
    const Commit commit = m_commit;
    commit(*value);
    return true;
}

void ContextBarEdit::Disarm()
{
    m_value = nullptr;
    m_commit = nullptr;
}
