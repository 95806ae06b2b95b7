#include "text/GlyphFieldVariableStore.h"

bool GlyphFieldVariableStore::Lookup(const std::wstring& name, std::wstring& value) const
{
    auto it = m_values.find(name);
    if (it == m_values.end())
        return false;
    value = it->second;
    return true;
}

void GlyphFieldVariableStore::Rename(const std::wstring& oldName, const std::wstring& newName)
{
    std::wstring value;
    Lookup(oldName, value);
    m_values.erase(oldName);
    m_values[newName] = value;
}

void GlyphFieldVariableStore::CopyFrom(const GlyphFieldVariableStore& other)
{
    for (const auto& [name, value] : other.m_values)
        m_values[name] = value;
}

GlyphFieldVariableStore& GetGlobalVariableStore()
{
    static GlyphFieldVariableStore store;
    return store;
}
