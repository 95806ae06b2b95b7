#pragma once
// Names one asset without holding it: the GUID of its pack and its own.
// Documents, the asset browser and the start-up wizard remember assets so.

#include "platform/common/OCGuid.h"

#include <string>
#include <string_view>

class AssetRef {
public:
    AssetRef() = default;
    AssetRef(const OCGuid& pack, const OCGuid& asset) : PackGuid(pack), AssetGuid(asset) {}
    virtual ~AssetRef() = default;
    AssetRef(const AssetRef&) = default;
    AssetRef& operator=(const AssetRef&) = default;

    // Either GUID null: refers to nothing.
    bool IsNull() const { return PackGuid.IsNull() || AssetGuid.IsNull(); }

    // "{pack}|-1|{asset}"; empty when a GUID cannot be formatted.
    std::wstring ToString() const;
    // Three parts split at "|", the first and third GUIDs (the middle is not
    // read). False, and the reference unchanged, otherwise.
    bool FromString(std::wstring_view text);

    // By pack, then by asset.
    friend bool operator<(const AssetRef& a, const AssetRef& b);
    friend bool operator==(const AssetRef& a, const AssetRef& b)
    {
        return a.PackGuid == b.PackGuid && a.AssetGuid == b.AssetGuid;
    }
    friend bool operator!=(const AssetRef& a, const AssetRef& b) { return !(a == b); }

    OCGuid PackGuid;
    OCGuid AssetGuid;
};
