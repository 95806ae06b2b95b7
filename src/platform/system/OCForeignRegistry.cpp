#include "platform/system/OCForeignRegistry.h"

std::wstring OCForeignRegistry::Decrement(std::wstring_view versionName)
{
    long major = 0;
    size_t i = 0;
    for (; i < versionName.size() && versionName[i] >= L'0' && versionName[i] <= L'9' && major < 100000; ++i)
        major = major * 10 + (versionName[i] - L'0');
    if (i == 0 || major <= 0)
        return {};
    return std::to_wstring(major - 1) + L".0";
}
