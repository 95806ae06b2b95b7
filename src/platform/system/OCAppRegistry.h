#pragma once
// The program's settings trees, by registry type:
//   0  the user's product key ("Software\<company>\<product>\<version>"),
//      $XDG_CONFIG_HOME/<company>/<product>/<version>/settings.conf
//   1  the user's shared company key ("Software\<company>\Common"),
//      $XDG_CONFIG_HOME/<company>/Common/settings.conf
//   2  the installation's product key, read-only: the shipped
//      data/version/installation.conf, overridden by
//      <XDG config dir>/<company>/<product>/<version>/installation.conf
//   5  keys that related products write, read-only:
//      <XDG config dir>/<company>/related.conf
// Before InitInstance the program's own instance uses the program's names
// (other instances have no trees yet). InitInstance belongs
// to start-up; a second call switches to new trees.

#include "platform/system/OCRegistry.h"

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class OCAppRegistry {
public:
    // The program's own trees.
    static OCAppRegistry& Instance();
    // Other instances serve other versions' trees (OCForeignRegistry).
    OCAppRegistry() = default;
    virtual ~OCAppRegistry() = default;
    OCAppRegistry(const OCAppRegistry&) = delete;
    OCAppRegistry& operator=(const OCAppRegistry&) = delete;

    // Any key of the user's settings by its path ("Software\<company>\..."),
    // kept in its own file; null when the path cannot name a folder.
    static std::unique_ptr<OCRegistry> OpenUserKey(std::wstring_view keyPath, bool readOnly);

    // companyKey "Software\<company>", sharedKey "<companyKey>\Common", the
    // product, the version ("1.0") and the section for miscellaneous values.
    // False when a name cannot be a folder name (empty, ".", "..", or with
    // '/'); the previous trees then stay.
    bool InitInstance(std::wstring_view companyKey, std::wstring_view sharedKey, std::wstring_view product,
                      std::wstring_view version, std::wstring_view miscSection);

    // Null for a type the program does not have.
    OCRegistry* GetRegistry(int type);
    // The key path of a type's tree; empty for an unknown type.
    std::wstring GetRegistryName(int type);
    std::wstring GetMiscSection();

    // Shortcuts to the user's product key (type 0).
    bool Get(std::wstring_view section, std::wstring_view name, std::wstring& value);
    bool Set(std::wstring_view section, std::wstring_view name, std::wstring_view value);
    std::wstring GetString(std::wstring_view section, std::wstring_view name, std::wstring_view def = {});

private:
    void EnsureInitLocked();

    std::mutex m_lock;
    bool m_initialised = false;
    std::wstring m_misc;
    std::unique_ptr<OCRegistry> m_user, m_shared, m_install, m_related;
    // Trees replaced by a later InitInstance stay alive: callers may still
    // hold pointers to them.
    std::vector<std::unique_ptr<OCRegistry>> m_retired;
};
