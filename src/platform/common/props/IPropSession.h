#pragma once
// The context of one property-bag read or write: the document and other
// context objects, named forks, named integers, flags, warnings and the
// object table through which shared objects are written once.

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Kernel {
class CRefCount;
}
class CObject;
class IClassProperty;
class IMarshall;
class IObjectSink;
class IPropHandler;

class IPropSession {
public:
    virtual ~IPropSession() = default;

    // Keeps a shared object alive as long as the session.
    virtual void Ref(std::shared_ptr<const void> object) = 0;
    virtual void Ref(const Kernel::CRefCount* object) = 0;

    // Named integers ("ConvertingAssets", "AutoSaveStatus", ...); GetEnum is
    // false and leaves value when the name was never set.
    virtual void SetEnum(std::wstring_view name, long value) = 0;
    virtual bool GetEnum(std::wstring_view name, long& value) const = 0;

    // Context objects; the session does not own them. The story root, resource
    // and filter managers belong to libraries above this one, hence untyped.
    virtual CObject* GetDocument() const = 0;
    virtual void SetDocument(CObject* document) = 0;
    virtual void* GetStoryRoot() const = 0;
    virtual void SetStoryRoot(void* root) = 0;
    virtual void* GetResourceManager() const = 0;
    virtual void SetResourceManager(void* manager) = 0;
    virtual void* GetFilterManager() const = 0;
    virtual void SetFilterManager(void* manager) = 0;
    virtual IMarshall* GetMarshall() const = 0;
    virtual void SetMarshall(IMarshall* marshall) = 0;

    // The root node of a named fork; created on request, else null when absent.
    virtual IClassProperty* GetFork(std::wstring_view name, bool create) = 0;
    // A free node owned by the session.
    virtual IClassProperty* CreateProperty(std::wstring_view name) = 0;

    virtual bool GetSaveDefaults() const = 0;
    virtual void SetSaveDefaults(bool on) = 0;
    virtual bool GetLoadDefaults() const = 0;
    virtual void SetLoadDefaults(bool on) = 0;
    virtual int GetSaveMode() const = 0;
    virtual void SetSaveMode(int mode) = 0;
    virtual int GetLoadMode() const = 0;
    virtual void SetLoadMode(int mode) = 0;
    // 1 before forks load or while writing, 2 while objects are read.
    virtual int GetSaveDirection() const = 0;
    virtual void SetSaveDirection(int direction) = 0;
    virtual bool IsLightweight() const = 0;
    virtual void SetLightweight(bool on) = 0;
    virtual bool UseDiscreteResources() const = 0;
    virtual void SetDiscreteResources(bool on) = 0;
    virtual bool GetAutoTranslate() const = 0;
    virtual void SetAutoTranslate(bool on) = 0;
    // Version of the file being read or written.
    virtual int GetVersion() const = 0;
    virtual void SetVersion(int version) = 0;
    virtual const std::filesystem::path& GetDocumentPath() const = 0;
    virtual void SetDocumentPath(const std::filesystem::path& path) = 0;
    virtual const std::filesystem::path& GetDistributePath() const = 0;
    virtual void SetDistributePath(const std::filesystem::path& path) = 0;
    virtual const std::filesystem::path& GetRelativePath() const = 0;
    virtual void SetRelativePath(const std::filesystem::path& path) = 0;

    // Class names of the objects written (when asked to keep them).
    virtual void SetStoreClassList(bool on) = 0;
    virtual const std::set<std::string>& GetClassList() const = 0;
    virtual void SetStoreLocalClassList(bool on) = 0;
    virtual const std::set<std::string>& GetLocalClassList() const = 0;
    // True when every class named in the class list can be created.
    virtual bool ValidateClassList() const = 0;

    // Problems met while reading, shown to the user afterwards.
    virtual void AddWarning(std::wstring_view text) = 0;
    virtual const std::vector<std::wstring>& GetWarnings() const = 0;
    virtual void ClearWarnings() = 0;
    // Called once per object read or written (progress bars).
    virtual void SetProgressStep(std::function<void()> step) = 0;

    // Object table: a handler written (or read) once, referred to by index.
    virtual bool StoreObject(const IPropHandler* handler, IClassProperty* node, const char* className) = 0;
    virtual IPropHandler* GetObjectAt(IClassProperty* node, long index, IObjectSink* sink) = 0;
    // The handler already read or written at `index`, without creating one.
    virtual IPropHandler* FindObjectAt(long index) const = 0;
    // After a fork has been read from an archive: index the stored objects.
    virtual void PrepareObjectMap() = 0;
    // Replacement hook for stored objects of the sink's class name.
    virtual void RegisterReplaceObjectSink(IObjectSink* sink) = 0;
    virtual void UnregisterReplaceObjectSink(IObjectSink* sink) = 0;
    virtual IObjectSink* GetReplaceObjectSink(std::string_view className) const = 0;
};
