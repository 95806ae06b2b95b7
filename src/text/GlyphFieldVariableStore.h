#pragma once
// Text variables of one scope: names (compared exactly, case included) to
// values, in name order. One global store serves the application; each
// site document keeps one for its site variables.

#include <filesystem>
#include <map>
#include <string>

class IClassProperty;

class GlyphFieldVariableStore {
public:
    bool Lookup(const std::wstring& name, std::wstring& value) const;
    bool Contains(const std::wstring& name) const { return m_values.count(name) != 0; }
    void Set(const std::wstring& name, const std::wstring& value) { m_values[name] = value; }
    void Remove(const std::wstring& name) { m_values.erase(name); }
    // The new name takes the old one's value (empty when there was none).
    void Rename(const std::wstring& oldName, const std::wstring& newName);
    // Sets every entry of the other store.
    void CopyFrom(const GlyphFieldVariableStore& other);
    const std::map<std::wstring, std::wstring>& GetValues() const { return m_values; }
    void Clear() { m_values.clear(); }
    // "Vars" with one "ITEM" per variable ("Name", "Value"); reading empties the store first.
    bool GetProperties(IClassProperty* node) const;
    bool SetProperties(IClassProperty* node);

private:
    std::map<std::wstring, std::wstring> m_values;
};

// The application's store, made on first use.
GlyphFieldVariableStore& GetGlobalVariableStore();
// The global store from and to the user's file "Data/Variables.zip" (a
// package whose "document" holds the variables under "Vars"); a missing or
// damaged file leaves the store empty, one that cannot be written is not.
void LoadGlobalVariables(const std::filesystem::path& file = {});
bool SaveGlobalVariables(const std::filesystem::path& file = {});

// The custom user details with a label and a value become global variables
// of that label, unless the store has one already.
void SeedUserDetailsVariables(GlyphFieldVariableStore& store);
