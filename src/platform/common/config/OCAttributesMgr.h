#pragma once
// Settings by name: each key holds one typed value (integer, boolean, double,
// string or an owned object). Keys compare ignoring ASCII case, as the
// settings store does. Getters leave the output unchanged for a key that is
// missing or holds another type, so callers can preload their default.
//
// A rectangle is kept as the string "left,top,right,bottom".
//
// GUI thread only: the manager has no lock.

#include "platform/classlib/CObject.h"
#include "platform/common/config/OCConfigurable.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class CArchive;
class OCRegistry;

struct OCAttrRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const OCAttrRect&) const = default;
};

class OCAttributesMgr : public CObject, public OCConfigurable, public virtual IPropHandler {
    VT_DECLARE_SERIAL(OCAttributesMgr)
public:
    enum class Type { None, Int, Bool, Double, String, Object };

    OCAttributesMgr();
    ~OCAttributesMgr() override;
    OCAttributesMgr(const OCAttributesMgr&) = delete;
    OCAttributesMgr& operator=(const OCAttributesMgr&) = delete;

    bool Get(std::wstring_view key, int& value) const;
    bool Get(std::wstring_view key, bool& value) const;
    bool Get(std::wstring_view key, double& value) const;
    bool Get(std::wstring_view key, std::wstring& value) const;
    bool Get(std::wstring_view key, OCAttrRect& value) const;
    // A copy of an object setting, owned by the caller. `context` (the owning
    // document) is mapped, not copied, when the object refers to it.
    bool Get(std::wstring_view key, std::unique_ptr<CObject>& value, const CObject* context = nullptr) const;
    // The stored object itself, without copying.
    bool GetConst(std::wstring_view key, const CObject*& value) const;

    int GetInt(std::wstring_view key, int def) const;
    bool GetBool(std::wstring_view key, bool def) const;
    double GetDouble(std::wstring_view key, double def) const;
    std::wstring GetString(std::wstring_view key, std::wstring_view def = {}) const;

    void Set(std::wstring_view key, int value);
    void Set(std::wstring_view key, bool value);
    void Set(std::wstring_view key, double value);
    void Set(std::wstring_view key, std::wstring_view value);
    void Set(std::wstring_view key, const wchar_t* value) { Set(key, std::wstring_view(value ? value : L"")); }
    void Set(std::wstring_view key, const std::wstring& value) { Set(key, std::wstring_view(value)); }
    void Set(std::wstring_view key, const OCAttrRect& value);
    // Stores a copy; false (and nothing stored) when the object cannot be copied.
    bool Set(std::wstring_view key, const CObject& value);
    // Stores the object itself. A null object removes the key.
    void Set(std::wstring_view key, std::unique_ptr<CObject> value);

    bool RemoveKey(std::wstring_view key);
    void RemoveAll();
    bool HasKey(std::wstring_view key) const { return GetType(key) != Type::None; }
    Type GetType(std::wstring_view key) const;
    // Key names as first set, in ASCII case-insensitive order.
    std::vector<std::wstring> GetKeys() const;
    size_t GetCount() const { return m_values.size(); }

    // Replaces every value by a copy of the other manager's.
    virtual void CopyFrom(const OCAttributesMgr& other);
    // Hook for subclasses whose objects refer to an owner: map it into the archive.
    virtual void PrepareArchive(CArchive& ar) const {}
    virtual void RegisterDefaults() {}
    virtual bool Save() { return SaveDefaultConfiguration(); }

    // Settings store: LoadRegKey reads every value of the section into the
    // key of that name, as the type the key already has (a new key becomes an
    // integer when the value is a whole number, else a string). SaveRegKey
    // writes back only the values the section already has, so a setting
    // reaches the store only where someone put it there.
    bool LoadRegKey(const OCRegistry& registry, std::wstring_view section);
    bool SaveRegKey(OCRegistry& registry, std::wstring_view section) const;

    // OCConfigurable: the section of that name in the user's settings store.
    std::wstring GetDefaultKey() const override { return L"Attributes"; }
    bool SaveConfiguration(const std::wstring& key) override;
    bool LoadConfiguration(const std::wstring& key) override;

    // Property form: scalars are typed attributes of the child "Values", named
    // by key; objects are children of "Objects", named by key. Reading merges
    // into the values already held.
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }
    // Any settings manager's stored form reads into any other.
    bool IsValidClassName(const char* name) const override;
    // Archive form: a count, then per key its name, a type byte and the value.
    void Serialize(CArchive& ar) override;

    static std::wstring FormatRect(const OCAttrRect& rect);
    static bool ParseRect(std::wstring_view text, OCAttrRect& rect);

    using Value = std::variant<int, bool, double, std::wstring, std::unique_ptr<CObject>>;
    // Each key with its value, in key order.
    void ForEach(const std::function<void(const std::wstring& key, const Value& value)>& visit) const;

private:
    struct LessNoCase {
        using is_transparent = void;
        bool operator()(std::wstring_view a, std::wstring_view b) const;
    };
    template <class T>
    bool GetAs(std::wstring_view key, T& value) const;
    std::unique_ptr<CObject> Copy(const CObject& object, const CObject* context) const;
    void ReadObjectSetting(IClassProperty* child);

    std::map<std::wstring, Value, LessNoCase> m_values;
};
