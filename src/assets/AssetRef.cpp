#include "assets/AssetRef.h"

#include <array>

namespace {

// The part of `text` at `index` between '|' separators; false when the text
// has fewer parts.
bool ExtractSubString(std::wstring_view text, int index, std::wstring_view& part)
{
    size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const size_t bar = text.find(L'|', start);
        if (bar == std::wstring_view::npos)
            return false;
        start = bar + 1;
    }
    const size_t end = text.find(L'|', start);
    part = text.substr(start, end == std::wstring_view::npos ? std::wstring_view::npos : end - start);
    return true;
}

} // namespace

std::wstring AssetRef::ToString() const
{
    std::wstring pack, asset;
    if (!StringFromGuid(PackGuid, pack, true) || !StringFromGuid(AssetGuid, asset, true))
        return {};
    return pack + L"|-1|" + asset;
}

bool AssetRef::FromString(std::wstring_view text)
{
    std::array<std::wstring_view, 3> parts;
    for (int i = 0; i < 3; ++i)
        if (!ExtractSubString(text, i, parts[i]))
            return false;
    OCGuid pack, asset;
    if (!GuidFromString(parts[0], pack) || !GuidFromString(parts[2], asset))
        return false;
    PackGuid = pack;
    AssetGuid = asset;
    return true;
}

bool operator<(const AssetRef& a, const AssetRef& b)
{
    if (a.PackGuid != b.PackGuid)
        return a.PackGuid < b.PackGuid;
    return a.AssetGuid < b.AssetGuid;
}
