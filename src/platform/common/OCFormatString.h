#pragma once
// printf-style formatting of wide text ("%s", "%d", "%08x", "%.2f", "%ls",
// "%lc", "%%", widths, precisions, flags and '*'), type-safe: each argument
// is formatted by its own type, so a mismatched or missing argument can never
// read past the argument list (a missing one formats as nothing). Numbers use
// the C locale whatever the user's locale, so the result may go into files.
// Narrow text arguments are taken as UTF-8.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

class OCFormatArg {
public:
    enum class Kind { Signed, Unsigned, Real, Wide, Narrow, Pointer };

    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t>, int> = 0>
    OCFormatArg(T v) : m_kind(Kind::Signed), m_signed(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, wchar_t>, int> = 0>
    OCFormatArg(T v) : m_kind(Kind::Unsigned), m_unsigned(v) {}
    template <class T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    OCFormatArg(T v) : m_kind(Kind::Signed), m_signed(static_cast<long long>(v)) {}
    OCFormatArg(bool v) : m_kind(Kind::Signed), m_signed(v ? 1 : 0) {}
    OCFormatArg(char c) : m_kind(Kind::Unsigned), m_unsigned(static_cast<unsigned char>(c)) {}
    OCFormatArg(wchar_t c) : m_kind(Kind::Unsigned), m_unsigned(static_cast<std::uint32_t>(c)) {}
    OCFormatArg(double v) : m_kind(Kind::Real), m_real(v) {}
    OCFormatArg(float v) : m_kind(Kind::Real), m_real(v) {}
    OCFormatArg(long double v) : m_kind(Kind::Real), m_real(static_cast<double>(v)) {}
    OCFormatArg(const wchar_t* s) : m_kind(Kind::Wide), m_wide(s ? s : L"(null)") {}
    OCFormatArg(const std::wstring& s) : m_kind(Kind::Wide), m_wide(s) {}
    OCFormatArg(std::wstring_view s) : m_kind(Kind::Wide), m_wide(s) {}
    OCFormatArg(const char* s) : m_kind(Kind::Narrow), m_narrow(s ? s : "(null)") {}
    OCFormatArg(const std::string& s) : m_kind(Kind::Narrow), m_narrow(s) {}
    OCFormatArg(std::string_view s) : m_kind(Kind::Narrow), m_narrow(s) {}
    OCFormatArg(const void* p) : m_kind(Kind::Pointer), m_unsigned(reinterpret_cast<std::uintptr_t>(p)) {}

    Kind GetKind() const { return m_kind; }
    long long AsSigned() const;
    unsigned long long AsUnsigned() const;
    double AsReal() const;
    std::wstring AsText() const;

private:
    Kind m_kind;
    long long m_signed = 0;
    unsigned long long m_unsigned = 0;
    double m_real = 0;
    std::wstring_view m_wide;
    std::string_view m_narrow;
};

std::wstring OCFormatStringV(std::wstring_view format, const OCFormatArg* args, std::size_t count);

template <class... Args>
std::wstring OCFormatString(std::wstring_view format, const Args&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        return OCFormatStringV(format, nullptr, 0);
    } else {
        const OCFormatArg list[] = {OCFormatArg(args)...};
        return OCFormatStringV(format, list, sizeof...(Args));
    }
}
