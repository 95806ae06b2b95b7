#include "platform/classlib/CFactoryMap.h"

#include "platform/classlib/CObject.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace Dynamic {

std::string TypeName(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

CFactoryMap& CFactoryMap::Instance()
{
    static CFactoryMap map;
    return map;
}

bool CFactoryMap::AddFactory(std::string_view name, std::unique_ptr<CAbstractFactory> factory)
{
    if (name.empty() || !factory)
        return false;
    std::lock_guard guard(m_lock);
    return m_factories.try_emplace(std::string(name), std::move(factory)).second;
}

const CAbstractFactory* CFactoryMap::GetFactory(std::string_view name) const
{
    std::lock_guard guard(m_lock);
    auto it = m_factories.find(name);
    return it == m_factories.end() ? nullptr : it->second.get();
}

std::unique_ptr<CObject> CFactoryMap::Create(std::string_view name) const
{
    const CAbstractFactory* factory = GetFactory(name);
    return factory ? factory->Create() : nullptr;
}

} // namespace Dynamic
