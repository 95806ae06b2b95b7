#include "platform/classlib/CRuntimeClass.h"

#include "platform/classlib/CObject.h"

#include <algorithm>
#include <mutex>
#include <string>
#include <unordered_map>

namespace {

struct Registry {
    std::mutex lock;
    std::unordered_map<std::string, const CRuntimeClass*> byName;
};

Registry& GetRegistry()
{
    static Registry registry;
    return registry;
}

} // namespace

CObject* CRuntimeClass::CreateObject() const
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

void CRuntimeClass::Register(const CRuntimeClass* cls)
{
    Registry& r = GetRegistry();
    std::lock_guard guard(r.lock);
    r.byName[cls->m_lpszClassName] = cls;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className)
{
    Registry& r = GetRegistry();
    std::lock_guard guard(r.lock);
    auto it = r.byName.find(std::string(className));
    return it == r.byName.end() ? nullptr : it->second;
}

CObject* CRuntimeClass::CreateObject(std::string_view className)
{
    const CRuntimeClass* cls = FromName(className);
    return cls ? cls->CreateObject() : nullptr;
}

std::vector<const CRuntimeClass*> CRuntimeClass::RegisteredClasses()
{
    Registry& r = GetRegistry();
    std::lock_guard guard(r.lock);
    std::vector<const CRuntimeClass*> out;
    out.reserve(r.byName.size());
    for (auto& [name, cls] : r.byName)
        out.push_back(cls);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return std::string_view(a->m_lpszClassName) < b->m_lpszClassName;
    });
    return out;
}
