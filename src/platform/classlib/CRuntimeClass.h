#pragma once
// Run-time class records: the class name, schema and base of each object class,
// creation by class name, and kind-of tests. Records are constant data defined
// by the VT_IMPLEMENT_* macros; the table of creatable classes is filled by
// explicit registration calls at start-up, never by static constructors.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class CObject;

// The schema word of a class whose reader accepts older schemas.
constexpr uint32_t VERSIONABLE_SCHEMA = 0x80000000u;
// Schema of a class that is not serialisable.
constexpr uint32_t NO_SCHEMA = 0xFFFFu;

struct CRuntimeClass {
    const char* m_lpszClassName;
    uint32_t m_wSchema; // may carry VERSIONABLE_SCHEMA
    std::unique_ptr<CObject> (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of this class, or null when the class is abstract.
    std::unique_ptr<CObject> CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsSerializable() const { return (m_wSchema & ~VERSIONABLE_SCHEMA) != NO_SCHEMA; }
    uint32_t GetSchemaNumber() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }
    bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

    // Registries of classes known by name (for creation and for archive class
    // tags): the application's, and the one of the platform libraries' own
    // classes. A lookup searches the application's first; names match exactly.
    enum class Registry { Application, Library };
    static void Register(const CRuntimeClass* cls, Registry registry = Registry::Application);
    static const CRuntimeClass* FromName(std::string_view className);
    static const CRuntimeClass* FromName(std::wstring_view className);
    // A new object of the named class; null for an unknown or abstract class.
    static std::unique_ptr<CObject> CreateObject(std::string_view className);
    static std::vector<const CRuntimeClass*> RegisteredClasses();
};

// Registers a class of the application (one call per class from its folder's
// registration function at start-up).
inline void AfxClassInit(const CRuntimeClass* cls)
{
    CRuntimeClass::Register(cls, CRuntimeClass::Registry::Application);
}

#define RUNTIME_CLASS(ClassName) (&ClassName::class##ClassName)

#define VT_DECLARE_DYNAMIC(ClassName)                                   \
public:                                                                 \
    static const CRuntimeClass class##ClassName;                        \
    static const CRuntimeClass* GetThisClass() { return &class##ClassName; } \
    const CRuntimeClass* GetRuntimeClass() const override;

#define VT_DECLARE_DYNCREATE(ClassName)                                 \
    VT_DECLARE_DYNAMIC(ClassName)                                       \
    static std::unique_ptr<CObject> CreateObject();

#define VT_DECLARE_SERIAL(ClassName) VT_DECLARE_DYNCREATE(ClassName)

#define VT_IMPLEMENT_RUNTIMECLASS(ClassName, BaseName, schema, create)  \
    const CRuntimeClass ClassName::class##ClassName = {                 \
        #ClassName, (schema), (create), RUNTIME_CLASS(BaseName)};       \
    const CRuntimeClass* ClassName::GetRuntimeClass() const             \
    {                                                                   \
        return RUNTIME_CLASS(ClassName);                                \
    }

#define VT_IMPLEMENT_DYNAMIC(ClassName, BaseName)                       \
    VT_IMPLEMENT_RUNTIMECLASS(ClassName, BaseName, NO_SCHEMA, nullptr)

#define VT_IMPLEMENT_DYNCREATE(ClassName, BaseName)                     \
    std::unique_ptr<CObject> ClassName::CreateObject() { return std::make_unique<ClassName>(); } \
    VT_IMPLEMENT_RUNTIMECLASS(ClassName, BaseName, NO_SCHEMA, ClassName::CreateObject)

#define VT_IMPLEMENT_SERIAL(ClassName, BaseName, schema)                \
    std::unique_ptr<CObject> ClassName::CreateObject() { return std::make_unique<ClassName>(); } \
    VT_IMPLEMENT_RUNTIMECLASS(ClassName, BaseName, schema, ClassName::CreateObject)
