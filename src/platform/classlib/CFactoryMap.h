#pragma once
// The process-wide map from a name to a factory of objects, for code that asks
// for an implementation by name (another library's class name, or the name the
// type information gives a class) and gets the program's own class instead.
// Entries are added at start-up and never removed; the map owns its factories.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

class CObject;

namespace Dynamic {

class CAbstractFactory {
public:
    virtual ~CAbstractFactory() = default;
    // A new object in its default state, owned by the caller.
    virtual std::unique_ptr<CObject> Create() const = 0;
};

template <class T>
class CFactory : public CAbstractFactory {
public:
    std::unique_ptr<CObject> Create() const override { return std::make_unique<T>(); }
};

// The name the type information gives a type, readable ("Story::CColumn",
// not the mangled form).
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName()
{
    return TypeName(typeid(T));
}

class CFactoryMap {
public:
    static CFactoryMap& Instance();

    // Adds a factory under a name. A name already taken keeps its factory and
    // the new one is dropped (false); so is a null factory or an empty name.
    bool AddFactory(std::string_view name, std::unique_ptr<CAbstractFactory> factory);
    // The factory of that name, null when none.
    const CAbstractFactory* GetFactory(std::string_view name) const;
    // A new object from the factory of that name, null when none.
    std::unique_ptr<CObject> Create(std::string_view name) const;

    CFactoryMap() = default;
    CFactoryMap(const CFactoryMap&) = delete;
    CFactoryMap& operator=(const CFactoryMap&) = delete;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::mutex m_lock;
    std::unordered_map<std::string, std::unique_ptr<CAbstractFactory>, Hash, std::equal_to<>> m_factories;
};

} // namespace Dynamic
