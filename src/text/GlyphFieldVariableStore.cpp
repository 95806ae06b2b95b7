#include "text/GlyphFieldVariableStore.h"


#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/common/config/OCAppUserFile.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlForks.h"
#include "text/UserDetailsField.h"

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

bool GlyphFieldVariableStore::GetProperties(IClassProperty* node) const
{
    IClassProperty* vars = node->AddProperty(L"Vars");
    for (const auto& [name, value] : m_values) {
        IClassProperty* item = vars->AddProperty(L"ITEM");
        item->AddAttribute(L"Name", CVariant(name));
        item->AddAttribute(L"Value", CVariant(value));
    }
    return true;
}

bool GlyphFieldVariableStore::SetProperties(IClassProperty* node)
{
    m_values.clear();
    IClassProperty* vars = node->GetChild(L"Vars");
    if (!vars)
        return false;
    for (IClassProperty* item : vars->GetChildren(L"ITEM")) {
        const std::wstring name = item->GetAttributeStr(L"Name");
        if (!name.empty())
            m_values[name] = item->GetAttributeStr(L"Value");
    }
    return true;
}

namespace {

std::filesystem::path GlobalFile(const std::filesystem::path& file)
{
    return file.empty() ? OCAppUserFile::Instance().GetUserRegFile(L"Misc", L"Variables", L"Data/Variables.zip") : file;
}

} // namespace

void LoadGlobalVariables(const std::filesystem::path& file)
{
    GlyphFieldVariableStore& store = GetGlobalVariableStore();
    store.Clear();
    OCCompressionArchive archive;
    if (!archive.OpenArchive(GlobalFile(file)))
        return;
    auto session = OCClassPropertySession::Create();
    if (XMLLoadAllForksFromArchive(session.get(), archive) >= 0)
        if (IClassProperty* document = session->GetFork(L"document", false))
            store.SetProperties(document);
    archive.CloseArchive(true);
}

bool SaveGlobalVariables(const std::filesystem::path& file)
{
    const std::filesystem::path path = GlobalFile(file);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    OCCompressionArchive archive;
    if (!archive.CreateArchive(path))
        return false;
    auto session = OCClassPropertySession::Create();
    if (!GetGlobalVariableStore().GetProperties(session->GetFork(L"document", true))
        || XMLSaveAllUsedForksToArchive(session.get(), archive) < 0) {
        archive.CloseArchive(true);
        return false;
    }
    return archive.CloseArchive();
}

void SeedUserDetailsVariables(GlyphFieldVariableStore& store)
{
    for (int field = UserDetailsField::kFirstCustom;
         field < UserDetailsField::kFirstCustom + UserDetailsField::kCustomCount; ++field) {
        const std::wstring label = GetUserDetailsLabel(field);
        const std::wstring value = GetUserDetailsValue(field);
        if (!label.empty() && !value.empty() && !store.Contains(label))
            store.Set(label, value);
    }
}
