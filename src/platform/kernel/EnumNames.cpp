#include "platform/kernel/EnumNames.h"

#include <cwchar>

namespace Kernel {

int GetEnumCount(const wchar_t* const* names)
{
    int n = 0;
    if (names)
        while (names[n] && names[n][0])
            ++n;
    return n;
}

std::wstring GetEnumName(int value, const wchar_t* const* names)
{
    // Walk to the value so that a value past the closing entry is never read.
    if (!names || value < 0)
        return {};
    for (int i = 0; names[i] && names[i][0]; ++i)
        if (i == value)
            return names[i];
    return {};
}

bool GetEnumFromName(const wchar_t* name, int& value, const wchar_t* const* names)
{
    if (!name || !name[0] || !names)
        return false;
    for (int i = 0; names[i] && names[i][0]; ++i) {
        if (std::wcscmp(names[i], name) == 0) {
            value = i;
            return true;
        }
    }
    return false;
}

} // namespace Kernel
