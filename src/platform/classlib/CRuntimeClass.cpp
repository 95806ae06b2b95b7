#include "platform/classlib/CRuntimeClass.h"

#include "platform/classlib/CObject.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

struct Registry {
    std::mutex lock;
    std::unordered_map<std::string, const CRuntimeClass*> byName;    // the application's
    std::unordered_map<std::string, const CRuntimeClass*> libraries; // the libraries' own
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

std::unique_ptr<CObject> CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base)
            return true;
    return false;
}

void CRuntimeClass::Register(const CRuntimeClass* cls, Registry registry)
{
    ::Registry& r = GetRegistry();
    std::lock_guard guard(r.lock);
    (registry == Registry::Application ? r.byName : r.libraries)[cls->m_lpszClassName] = cls;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className)
{
    ::Registry& r = GetRegistry();
    std::lock_guard guard(r.lock);
    std::string key(className);
    if (auto it = r.byName.find(key); it != r.byName.end())
        return it->second;
    auto it = r.libraries.find(key);
    return it == r.libraries.end() ? nullptr : it->second;
}

const CRuntimeClass* CRuntimeClass::FromName(std::wstring_view className)
{
    std::string narrow;
    narrow.reserve(className.size());
    for (wchar_t c : className) {
        if (c <= 0 || c > 0x7F)
            return nullptr; // class names are 8-bit ASCII
        narrow.push_back(static_cast<char>(c));
    }
    return FromName(std::string_view(narrow));
}

std::unique_ptr<CObject> CRuntimeClass::CreateObject(std::string_view className)
{
    const CRuntimeClass* cls = FromName(className);
    return cls ? cls->CreateObject() : nullptr;
}

std::vector<const CRuntimeClass*> CRuntimeClass::RegisteredClasses()
{
    ::Registry& r = GetRegistry();
    std::lock_guard guard(r.lock);
    std::vector<const CRuntimeClass*> out;
    out.reserve(r.byName.size() + r.libraries.size());
    for (auto& [name, cls] : r.byName)
        out.push_back(cls);
    for (auto& [name, cls] : r.libraries)
        if (!r.byName.contains(name))
            out.push_back(cls);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return std::string_view(a->m_lpszClassName) < b->m_lpszClassName;
    });
    return out;
}
