#include "platform/common/OCCLocale.h"

#include "platform/common/OCStringConv.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace {

locale_t CLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

// Switches the calling thread to the C locale for one call.
class ScopedCLocale {
public:
    ScopedCLocale() : m_old(uselocale(CLocale())) {}
    ~ScopedCLocale() { uselocale(m_old); }
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t m_old;
};

template <class T>
std::wstring Format(const char* format, T value)
{
    char buffer[512];
    int n;
    {
        ScopedCLocale c;
        n = std::snprintf(buffer, sizeof buffer, format, value);
    }
    if (n < 0)
        return {};
    if (static_cast<size_t>(n) < sizeof buffer)
        return OCFromUtf8(std::string_view(buffer, static_cast<size_t>(n)));
    std::string big(static_cast<size_t>(n) + 1, '\0');
    {
        ScopedCLocale c;
        std::snprintf(big.data(), big.size(), format, value);
    }
    big.resize(static_cast<size_t>(n));
    return OCFromUtf8(big);
}

} // namespace

std::wstring OCCLocale::FormatNumber(const char* format, long long value) { return Format(format, value); }
std::wstring OCCLocale::FormatNumber(const char* format, unsigned long long value) { return Format(format, value); }
std::wstring OCCLocale::FormatDouble(double value, const char* format) { return Format(format, value); }

bool OCCLocale::ParseDouble(std::wstring_view text, double& value)
{
    const size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring_view::npos)
        return false;
    const size_t last = text.find_last_not_of(L" \t");
    const std::string narrow = OCToUtf8(text.substr(first, last - first + 1));
    // Only plain decimal numbers: no hexadecimal, infinity or NaN forms.
    for (char c : narrow)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    char* end = nullptr;
    const double v = strtod_l(narrow.c_str(), &end, CLocale());
    if (end == narrow.c_str() || *end != '\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}
