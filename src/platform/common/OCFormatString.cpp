#include "platform/common/OCFormatString.h"

#include "platform/common/OCCLocale.h"
#include "platform/common/OCStringConv.h"

#include <algorithm>
#include <cstdio>
#include <cwchar>

long long OCFormatArg::AsSigned() const
{
    switch (m_kind) {
    case Kind::Signed: return m_signed;
    case Kind::Unsigned:
    case Kind::Pointer: return static_cast<long long>(m_unsigned);
    case Kind::Real: return static_cast<long long>(m_real);
    default: return 0;
    }
}

unsigned long long OCFormatArg::AsUnsigned() const
{
    return m_kind == Kind::Signed ? static_cast<unsigned long long>(m_signed)
         : m_kind == Kind::Real   ? static_cast<unsigned long long>(static_cast<long long>(m_real))
         : m_kind == Kind::Wide || m_kind == Kind::Narrow ? 0ull
         : m_unsigned;
}

double OCFormatArg::AsReal() const
{
    switch (m_kind) {
    case Kind::Real: return m_real;
    case Kind::Signed: return static_cast<double>(m_signed);
    case Kind::Unsigned:
    case Kind::Pointer: return static_cast<double>(m_unsigned);
    default: return 0;
    }
}

std::wstring OCFormatArg::AsText() const
{
    switch (m_kind) {
    case Kind::Wide: return std::wstring(m_wide);
    case Kind::Narrow: return OCFromUtf8(m_narrow);
    case Kind::Real: return OCCLocale::FormatDouble(m_real, "%g");
    case Kind::Signed: return std::to_wstring(m_signed);
    default: return std::to_wstring(m_unsigned);
    }
}

namespace {

struct Spec {
    std::string flags;
    int width = -1;
    int precision = -1;
    bool leftAlign = false;
};

void Pad(std::wstring& out, std::wstring_view body, const Spec& spec)
{
    const size_t width = spec.width > 0 ? static_cast<size_t>(spec.width) : 0;
    const size_t fill = body.size() < width ? width - body.size() : 0;
    if (!spec.leftAlign)
        out.append(fill, L' ');
    out.append(body);
    if (spec.leftAlign)
        out.append(fill, L' ');
}

std::wstring Printf(const Spec& spec, char conversion, const char* length, const OCFormatArg& arg)
{
    std::string fmt = "%" + spec.flags;
    if (spec.width >= 0)
        fmt += std::to_string(spec.width);
    if (spec.precision >= 0)
        fmt += "." + std::to_string(spec.precision);
    fmt += length;
    fmt += conversion;
    switch (conversion) {
    case 'd': case 'i':
        return OCCLocale::FormatNumber(fmt.c_str(), arg.AsSigned());
    case 'u': case 'x': case 'X': case 'o':
        return OCCLocale::FormatNumber(fmt.c_str(), arg.AsUnsigned());
    default:
        return OCCLocale::FormatDouble(arg.AsReal(), fmt.c_str());
    }
}

} // namespace

std::wstring OCFormatStringV(std::wstring_view format, const OCFormatArg* args, std::size_t count)
{
    std::wstring out;
    out.reserve(format.size() + 32);
    size_t next = 0;
    const auto take = [&]() -> const OCFormatArg* { return next < count ? &args[next++] : nullptr; };

    for (size_t i = 0; i < format.size(); ++i) {
        const wchar_t c = format[i];
        if (c != L'%') {
            out.push_back(c);
            continue;
        }
        const size_t start = i++;
        if (i < format.size() && format[i] == L'%') {
            out.push_back(L'%');
            continue;
        }
        Spec spec;
        for (; i < format.size() && wcschr(L"-+ #0", format[i]); ++i) {
            if (format[i] == L'-')
                spec.leftAlign = true;
            spec.flags.push_back(static_cast<char>(format[i]));
        }
        if (i < format.size() && format[i] == L'*') {
            const OCFormatArg* w = take();
            long long v = w ? w->AsSigned() : 0;
            if (v < 0) { spec.leftAlign = true; spec.flags.push_back('-'); v = -v; }
            spec.width = static_cast<int>(v > 4096 ? 4096 : v);
            ++i;
        } else {
            for (; i < format.size() && format[i] >= L'0' && format[i] <= L'9'; ++i)
                spec.width = std::max(spec.width, 0) * 10 + (format[i] - L'0');
        }
        if (i < format.size() && format[i] == L'.') {
            ++i;
            spec.precision = 0;
            if (i < format.size() && format[i] == L'*') {
                const OCFormatArg* p = take();
                const long long v = p ? p->AsSigned() : 0;
                spec.precision = static_cast<int>(v < 0 ? -1 : v > 4096 ? 4096 : v);
                ++i;
            } else {
                for (; i < format.size() && format[i] >= L'0' && format[i] <= L'9'; ++i)
                    spec.precision = spec.precision * 10 + (format[i] - L'0');
            }
        }
        // Length modifiers only say how wide the C argument was; ours carry
        // their own type.
        while (i < format.size() && wcschr(L"hlLqjzt", format[i]))
            ++i;
        if (format.compare(i, 3, L"I64") == 0)
            i += 3;
        if (spec.width > 4096)
            spec.width = 4096;
        if (i >= format.size()) {
            out.append(format.substr(start));
            break;
        }
        const wchar_t conv = format[i];
        switch (conv) {
        case L's': case L'S': {
            const OCFormatArg* a = take();
            std::wstring text = a ? a->AsText() : std::wstring();
            if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision))
                text.resize(static_cast<size_t>(spec.precision));
            Pad(out, text, spec);
            break;
        }
        case L'c': case L'C': {
            const OCFormatArg* a = take();
            std::wstring text;
            if (a && (a->GetKind() == OCFormatArg::Kind::Wide || a->GetKind() == OCFormatArg::Kind::Narrow))
                text = a->AsText().substr(0, 1);
            else if (a && a->AsUnsigned() != 0)
                text.push_back(static_cast<wchar_t>(a->AsUnsigned()));
            Pad(out, text, spec);
            break;
        }
        case L'd': case L'i': case L'u': case L'x': case L'X': case L'o':
        case L'f': case L'F': case L'e': case L'E': case L'g': case L'G': case L'a': case L'A': {
            const OCFormatArg* a = take();
            if (!a)
                break;
            if (a->GetKind() == OCFormatArg::Kind::Wide || a->GetKind() == OCFormatArg::Kind::Narrow)
                Pad(out, a->AsText(), spec);
            else
                out += Printf(spec, static_cast<char>(conv), conv == L'd' || conv == L'i' || conv == L'u' || conv == L'x' || conv == L'X' || conv == L'o' ? "ll" : "", *a);
            break;
        }
        case L'p': {
            const OCFormatArg* a = take();
            if (a)
                Pad(out, OCCLocale::FormatNumber("0x%llx", a->AsUnsigned()), spec);
            break;
        }
        default:
            // Not a conversion: keep the text as written.
            out.append(format.substr(start, i - start + 1));
            break;
        }
    }
    return out;
}
