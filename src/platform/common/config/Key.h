#pragma once
// A composite setting: an object held by a settings manager that knows how
// to keep itself in the settings store. Kinds of keys derive from it.
//
// Settings-store form of the base: the key's object-archive record as one
// binary value.

#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <string_view>

class OCRegistry;

class Key : public CObject, public virtual IPropHandler {
    VT_DECLARE_SERIAL(Key)
public:
    virtual bool Save(OCRegistry& registry, std::wstring_view section, std::wstring_view name) const;
    // False, with the key unchanged, when the value is missing or unreadable.
    virtual bool Load(const OCRegistry& registry, std::wstring_view section, std::wstring_view name);

    bool GetProperties(IClassProperty* node) const override { return node != nullptr; }
    bool SetProperties(IClassProperty* node) override { return node != nullptr; }
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }
};
