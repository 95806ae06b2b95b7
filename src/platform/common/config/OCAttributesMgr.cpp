#include "platform/common/config/OCAttributesMgr.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/OCCLocale.h"
#include "platform/common/config/Key.h"
#include "platform/common/config/OCObjectClone.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/common/props/IPropSession.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"

#include <algorithm>
#include <charconv>
#include <cwchar>

VT_IMPLEMENT_SERIAL(OCAttributesMgr, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t kValues[] = L"Values";
const wchar_t kObjects[] = L"Objects";
// An object that has no property form travels as an object-archive record.
const wchar_t kArchiveRecord[] = L"Archive";

std::string ArchiveRecord(const CObject& object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&object);
    ar.Close();
    return file.Detach();
}

// The shortest text that reads back as the same double, in the C locale.
std::wstring ShortestText(double value)
{
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::wstring(buffer, ec == std::errc() ? end : buffer);
}

wchar_t Lower(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

} // namespace

bool OCAttributesMgr::LessNoCase::operator()(std::wstring_view a, std::wstring_view b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](wchar_t x, wchar_t y) { return Lower(x) < Lower(y); });
}

OCAttributesMgr::OCAttributesMgr() = default;
OCAttributesMgr::~OCAttributesMgr() = default;

template <class T>
bool OCAttributesMgr::GetAs(std::wstring_view key, T& value) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return false;
    const T* stored = std::get_if<T>(&it->second);
    if (!stored)
        return false;
    value = *stored;
    return true;
}

bool OCAttributesMgr::Get(std::wstring_view key, int& value) const { return GetAs(key, value); }
bool OCAttributesMgr::Get(std::wstring_view key, bool& value) const { return GetAs(key, value); }
bool OCAttributesMgr::Get(std::wstring_view key, double& value) const { return GetAs(key, value); }
bool OCAttributesMgr::Get(std::wstring_view key, std::wstring& value) const { return GetAs(key, value); }

bool OCAttributesMgr::Get(std::wstring_view key, OCAttrRect& value) const
{
    std::wstring text;
    OCAttrRect rect;
    if (!GetAs(key, text) || !ParseRect(text, rect))
        return false;
    value = rect;
    return true;
}

bool OCAttributesMgr::GetConst(std::wstring_view key, const CObject*& value) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return false;
    const auto* stored = std::get_if<std::unique_ptr<CObject>>(&it->second);
    if (!stored || !*stored)
        return false;
    value = stored->get();
    return true;
}

bool OCAttributesMgr::Get(std::wstring_view key, std::unique_ptr<CObject>& value, const CObject* context) const
{
    const CObject* stored = nullptr;
    if (!GetConst(key, stored))
        return false;
    auto copy = Copy(*stored, context);
    if (!copy)
        return false;
    value = std::move(copy);
    return true;
}

int OCAttributesMgr::GetInt(std::wstring_view key, int def) const
{
    Get(key, def);
    return def;
}

bool OCAttributesMgr::GetBool(std::wstring_view key, bool def) const
{
    Get(key, def);
    return def;
}

double OCAttributesMgr::GetDouble(std::wstring_view key, double def) const
{
    Get(key, def);
    return def;
}

std::wstring OCAttributesMgr::GetString(std::wstring_view key, std::wstring_view def) const
{
    std::wstring value(def);
    Get(key, value);
    return value;
}

void OCAttributesMgr::Set(std::wstring_view key, int value) { m_values.insert_or_assign(std::wstring(key), value); }
void OCAttributesMgr::Set(std::wstring_view key, bool value) { m_values.insert_or_assign(std::wstring(key), value); }
void OCAttributesMgr::Set(std::wstring_view key, double value) { m_values.insert_or_assign(std::wstring(key), value); }

void OCAttributesMgr::Set(std::wstring_view key, std::wstring_view value)
{
    m_values.insert_or_assign(std::wstring(key), std::wstring(value));
}

void OCAttributesMgr::Set(std::wstring_view key, const OCAttrRect& value)
{
    Set(key, std::wstring_view(FormatRect(value)));
}

bool OCAttributesMgr::Set(std::wstring_view key, const CObject& value)
{
    auto copy = Copy(value, nullptr);
    if (!copy)
        return false;
    Set(key, std::move(copy));
    return true;
}

void OCAttributesMgr::Set(std::wstring_view key, std::unique_ptr<CObject> value)
{
    if (!value) {
        RemoveKey(key);
        return;
    }
    // insert_or_assign keeps the key's first spelling; the value is replaced.
    m_values.insert_or_assign(std::wstring(key), std::move(value));
}

bool OCAttributesMgr::RemoveKey(std::wstring_view key)
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return false;
    m_values.erase(it);
    return true;
}

void OCAttributesMgr::RemoveAll()
{
    m_values.clear();
}

OCAttributesMgr::Type OCAttributesMgr::GetType(std::wstring_view key) const
{
    auto it = m_values.find(key);
    if (it == m_values.end())
        return Type::None;
    return static_cast<Type>(it->second.index() + 1);
}

std::vector<std::wstring> OCAttributesMgr::GetKeys() const
{
    std::vector<std::wstring> keys;
    keys.reserve(m_values.size());
    for (const auto& entry : m_values)
        keys.push_back(entry.first);
    return keys;
}

void OCAttributesMgr::ForEach(const std::function<void(const std::wstring&, const Value&)>& visit) const
{
    for (const auto& [key, value] : m_values)
        visit(key, value);
}

std::unique_ptr<CObject> OCAttributesMgr::Copy(const CObject& object, const CObject* context) const
{
    return OCCloneObject(object, [&](CArchive& ar) {
        PrepareArchive(ar);
        if (context)
            ar.MapObject(context);
    });
}

void OCAttributesMgr::CopyFrom(const OCAttributesMgr& other)
{
    if (&other == this)
        return;
    std::map<std::wstring, Value, LessNoCase> values;
    for (const auto& entry : other.m_values) {
        const std::wstring& key = entry.first;
        const Value& value = entry.second;
        if (const auto* object = std::get_if<std::unique_ptr<CObject>>(&value)) {
            // An object that cannot be copied is left out rather than shared.
            if (auto copy = *object ? other.Copy(**object, nullptr) : nullptr)
                values.emplace(key, std::move(copy));
        } else {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (!std::is_same_v<T, std::unique_ptr<CObject>>)
                        values.emplace(key, v);
                },
                value);
        }
    }
    m_values = std::move(values);
}

std::wstring OCAttributesMgr::FormatRect(const OCAttrRect& rect)
{
    return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L"," + std::to_wstring(rect.right) +
           L"," + std::to_wstring(rect.bottom);
}

bool OCAttributesMgr::ParseRect(std::wstring_view text, OCAttrRect& rect)
{
    OCAttrRect parsed;
    int* fields[] = {&parsed.left, &parsed.top, &parsed.right, &parsed.bottom};
    size_t pos = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = i < 3 ? text.find(L',', pos) : text.size();
        if (end == std::wstring_view::npos)
            return false;
        std::string digits;
        for (wchar_t c : text.substr(pos, end - pos))
            if (c != L' ')
                digits.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), *fields[i]);
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size())
            return false;
        pos = end + 1;
    }
    rect = parsed;
    return true;
}

bool OCAttributesMgr::IsValidClassName(const char* name) const
{
    const CRuntimeClass* cls = name ? CRuntimeClass::FromName(name) : nullptr;
    return cls && cls->IsDerivedFrom(RUNTIME_CLASS(OCAttributesMgr));
}

bool OCAttributesMgr::GetProperties(IClassProperty* node) const
{
    if (!node)
        return false;
    IClassProperty* values = node->AddProperty(kValues);
    IClassProperty* objects = nullptr;
    bool ok = true;
    for (const auto& entry : m_values) {
        const std::wstring& key = entry.first;
        const Value& value = entry.second;
        if (const auto* object = std::get_if<std::unique_ptr<CObject>>(&value)) {
            if (!objects)
                objects = node->AddProperty(kObjects);
            IClassProperty* child = objects->AddProperty(key);
            if (const auto* handler = dynamic_cast<const IPropHandler*>(object->get()))
                ok = child->WriteObject(handler->GetOutputRuntimeClassName(), handler) && ok;
            else if ((*object)->IsSerializable())
                child->AddAttribute(kArchiveRecord, CVariant::FromBytes(ArchiveRecord(**object)));
            continue;
        }
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int>)
                    values->AddAttribute(key, CVariant(static_cast<int32_t>(v)));
                else if constexpr (!std::is_same_v<T, std::unique_ptr<CObject>>)
                    values->AddAttribute(key, CVariant(v));
            },
            value);
    }
    return ok;
}

void OCAttributesMgr::ReadObjectSetting(IClassProperty* child)
{
    const std::wstring& key = child->GetName();
    CVariant record;
    if (child->GetAttribute(kArchiveRecord, record) && record.GetBytes()) {
        try {
            CMemFile file(*record.GetBytes());
            CArchive ar(&file, CArchive::load);
            Set(key, std::unique_ptr<CObject>(ar.ReadNewObject()));
        } catch (const CException&) {
            if (IPropSession* session = child->GetSession())
                session->AddWarning(L"The setting \"" + key + L"\" could not be read.");
        }
        return;
    }
    IPropHandler* handler = nullptr;
    int error = 0;
    if (!child->ReadObject(handler, nullptr, error)) {
        child->OnReadFailed(error, handler);
        return;
    }
    // Adopt only an object stored in this node; one reached by reference
    // belongs to whoever stored it, so the setting takes a copy.
    const IClassProperty* storedAt = nullptr;
    auto* session = dynamic_cast<OCClassPropertySession*>(child->GetSession());
    const bool owned = !session || !session->HoldsObject(handler, &storedAt) || storedAt == child;
    auto* object = dynamic_cast<CObject*>(handler);
    if (!object) {
        if (owned)
            delete handler;
        return;
    }
    if (owned) {
        Set(key, std::unique_ptr<CObject>(object));
    } else {
        Set(key, *object);
    }
}

bool OCAttributesMgr::SetProperties(IClassProperty* node)
{
    if (!node)
        return false;
    if (IClassProperty* values = node->GetChild(kValues)) {
        for (const auto& [key, value] : values->GetAttributes()) {
            switch (value.GetType()) {
            case CVariant::Type::Bool: Set(key, value.ToBool()); break;
            case CVariant::Type::Double: Set(key, value.ToDouble()); break;
            case CVariant::Type::String: Set(key, *value.GetStringPtr()); break;
            default:
                if (value.IsInteger())
                    Set(key, value.ToInt());
                break;
            }
        }
    }
    if (IClassProperty* objects = node->GetChild(kObjects))
        for (IClassProperty* child : objects->GetAllChildren())
            ReadObjectSetting(child);
    return true;
}

void OCAttributesMgr::Serialize(CArchive& ar)
{
    constexpr uint8_t kInt = 1, kBool = 2, kDouble = 3, kString = 4, kObject = 5;
    if (ar.IsStoring()) {
        ar.WriteCount(m_values.size());
        for (const auto& [key, value] : m_values) {
            ar << key;
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>)
                        ar << kInt << static_cast<int32_t>(v);
                    else if constexpr (std::is_same_v<T, bool>)
                        ar << kBool << v;
                    else if constexpr (std::is_same_v<T, double>)
                        ar << kDouble << v;
                    else if constexpr (std::is_same_v<T, std::wstring>)
                        ar << kString << std::wstring_view(v);
                    else
                        ar << kObject << static_cast<const CObject*>(v.get());
                },
                value);
        }
        return;
    }
    // Read everything first: a damaged record changes nothing.
    std::map<std::wstring, Value, LessNoCase> read;
    const uint64_t count = ar.ReadCount(2);
    for (uint64_t i = 0; i < count; ++i) {
        std::wstring key;
        uint8_t type = 0;
        ar >> key >> type;
        switch (type) {
        case kInt: {
            int32_t v = 0;
            ar >> v;
            read.insert_or_assign(key, static_cast<int>(v));
            break;
        }
        case kBool: {
            bool v = false;
            ar >> v;
            read.insert_or_assign(key, v);
            break;
        }
        case kDouble: {
            double v = 0;
            ar >> v;
            read.insert_or_assign(key, v);
            break;
        }
        case kString: {
            std::wstring v;
            ar >> v;
            read.insert_or_assign(key, std::move(v));
            break;
        }
        case kObject: {
            std::unique_ptr<CObject> v(ar.ReadNewObject());
            if (v)
                read.insert_or_assign(key, std::move(v));
            break;
        }
        default:
            ar.ThrowArchive(CArchiveException::genericException);
        }
    }
    for (auto& [key, value] : read)
        m_values.insert_or_assign(key, std::move(value));
}

bool OCAttributesMgr::LoadRegKey(const OCRegistry& registry, std::wstring_view section)
{
    std::vector<std::wstring> names;
    if (!registry.GetValueNameList(section, names))
        return false;
    for (const std::wstring& name : names) {
        auto it = m_values.find(name);
        if (it == m_values.end()) {
            int number = 0;
            std::wstring text;
            if (registry.Get(section, name, number))
                Set(name, number);
            else if (registry.Get(section, name, text))
                Set(name, std::wstring_view(text));
            continue;
        }
        Value& value = it->second;
        if (auto* v = std::get_if<int>(&value)) {
            registry.Get(section, name, *v);
        } else if (auto* b = std::get_if<bool>(&value)) {
            registry.Get(section, name, *b);
        } else if (auto* d = std::get_if<double>(&value)) {
            std::wstring text;
            double parsed = 0;
            if (registry.Get(section, name, text) && OCCLocale::ParseDouble(text, parsed))
                *d = parsed;
        } else if (auto* s = std::get_if<std::wstring>(&value)) {
            registry.Get(section, name, *s);
        } else if (auto* object = std::get_if<std::unique_ptr<CObject>>(&value)) {
            if (auto* key = DynamicDowncast<Key>(object->get())) {
                key->Load(registry, section, name);
                continue;
            }
            std::vector<std::uint8_t> bytes;
            if (!registry.Get(section, name, bytes))
                continue;
            try {
                CMemFile file(std::string(bytes.begin(), bytes.end()));
                CArchive ar(&file, CArchive::load);
                std::unique_ptr<CObject> read(ar.ReadNewObject((*object)->GetRuntimeClass()));
                if (read)
                    *object = std::move(read);
            } catch (const CException&) {
                // A damaged value leaves the setting as it was.
            }
        }
    }
    return true;
}

bool OCAttributesMgr::SaveRegKey(OCRegistry& registry, std::wstring_view section) const
{
    std::vector<std::wstring> names;
    if (!registry.GetValueNameList(section, names))
        return true;  // nothing there to keep up to date
    registry.BeginBatch();
    bool ok = true;
    for (const std::wstring& name : names) {
        auto it = m_values.find(name);
        if (it == m_values.end())
            continue;
        const Value& value = it->second;
        if (const auto* v = std::get_if<int>(&value)) {
            ok = registry.Set(section, name, *v) && ok;
        } else if (const auto* b = std::get_if<bool>(&value)) {
            ok = registry.SetBool(section, name, *b) && ok;
        } else if (const auto* d = std::get_if<double>(&value)) {
            ok = registry.Set(section, name, std::wstring_view(ShortestText(*d))) && ok;
        } else if (const auto* s = std::get_if<std::wstring>(&value)) {
            ok = registry.Set(section, name, std::wstring_view(*s)) && ok;
        } else if (const auto* object = std::get_if<std::unique_ptr<CObject>>(&value)) {
            if (const auto* key = DynamicDowncast<Key>(object->get())) {
                ok = key->Save(registry, section, name) && ok;
            } else {
                const std::string record = ArchiveRecord(**object);
                ok = registry.SetBinary(section, name, record.data(), record.size()) && ok;
            }
        }
    }
    return registry.EndBatch() && ok;
}

bool OCAttributesMgr::SaveConfiguration(const std::wstring& key)
{
    OCRegistry* registry = OCAppRegistry::Instance().GetRegistry(0);
    return registry && SaveRegKey(*registry, key);
}

bool OCAttributesMgr::LoadConfiguration(const std::wstring& key)
{
    OCRegistry* registry = OCAppRegistry::Instance().GetRegistry(0);
    return registry && LoadRegKey(*registry, key);
}
