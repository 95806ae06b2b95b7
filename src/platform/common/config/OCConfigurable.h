#pragma once
// An object whose contents are kept between runs under a named key: settings
// managers, galleries and option sets. The default key is the object's own;
// the Default operations load and save under it.

#include <string>

class OCConfigurable {
public:
    virtual ~OCConfigurable() = default;

    virtual std::wstring GetDefaultKey() const = 0;
    virtual bool SaveConfiguration(const std::wstring& key) = 0;
    virtual bool LoadConfiguration(const std::wstring& key) = 0;
    virtual bool SaveDefaultConfiguration() { return SaveConfiguration(GetDefaultKey()); }
    virtual bool LoadDefaultConfiguration() { return LoadConfiguration(GetDefaultKey()); }
    virtual bool IsValid() const { return true; }
};
