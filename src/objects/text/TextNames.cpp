#include "objects/text/TextNames.h"

#include "objects/pictures/PictureNames.h"

#include <cwctype>

namespace TextNames {

std::wstring Format(unsigned id, const wchar_t* fallback, std::initializer_list<Value> values)
{
    return FormatText(ResText(id, fallback), values);
}

std::wstring FormatText(const std::wstring& format, std::initializer_list<Value> values)
{
    std::wstring out;
    auto next = values.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != L'%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == L'%') {
            out += L'%';
            ++i;
            continue;
        }
        // %d, %s or %.Ns; anything else is kept as it stands.
        size_t j = i + 1;
        size_t precision = std::wstring::npos;
        if (format[j] == L'.') {
            size_t n = 0;
            ++j;
            while (j < format.size() && std::iswdigit(format[j]))
                n = n * 10 + size_t(format[j++] - L'0');
            precision = n;
        }
        if (j >= format.size() || (format[j] != L'd' && format[j] != L's')) {
            out += format[i];
            continue;
        }
        if (next != values.end()) {
            if (const int* number = std::get_if<int>(&*next))
                out += std::to_wstring(*number);
            else
                out += std::get<std::wstring>(*next).substr(0, precision);
            ++next;
        }
        i = j;
    }
    return out;
}

} // namespace TextNames
