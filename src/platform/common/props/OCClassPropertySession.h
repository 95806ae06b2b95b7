#pragma once
// The property session: a node itself (IClassProperty), the context of one
// read or write (IPropSession), the owner of its named forks and of the object
// table through which an object written twice is stored once and referred to.
//
// Object table: an object is stored in the node that first writes it, with
// CLASS_TAG; a later write of the same object stores only REF_TAG = its index
// and gives the first node ID_TAG = index. An object whose handler names a
// fork is stored in that fork under an OBJECT_TAG element carrying ID_TAG,
// and the place of use carries REF_TAG. Reading resolves REF_TAG through the
// table, which GenerateObjectMap fills from the loaded forks.

#include "platform/common/props/IPropSession.h"
#include "platform/common/props/OCClassProperty.h"
#include "platform/kernel/CRefCount.h"

#include <map>
#include <unordered_map>
#include <unordered_set>

class OCClassPropertySession : public OCClassProperty, public IPropSession {
public:
    static const wchar_t* const OBJECT_TAG;
    static const wchar_t* const ID_TAG;
    static const wchar_t* const REF_TAG;
    static const wchar_t* const CLASS_TAG;
    // The fork that holds the preview picture of a package.
    static const wchar_t* const PREVIEW_FORK;

    static std::shared_ptr<OCClassPropertySession> Create(const wchar_t* name = nullptr);
    explicit OCClassPropertySession(const wchar_t* name = nullptr);
    ~OCClassPropertySession() override;


    void Ref(std::shared_ptr<const void> object) override { m_refs.push_back(std::move(object)); }
    // A counted object registered in the object table is kept this way too.
    void Ref(const Kernel::CRefCount* object) override;
    void SetEnum(std::wstring_view name, long value) override;
    bool GetEnum(std::wstring_view name, long& value) const override;

    CObject* GetDocument() const override { return m_document; }
    void SetDocument(CObject* document) override { m_document = document; }
    void* GetStoryRoot() const override { return m_storyRoot; }
    void SetStoryRoot(void* root) override { m_storyRoot = root; }
    void* GetResourceManager() const override { return m_resourceManager; }
    void SetResourceManager(void* manager) override { m_resourceManager = manager; }
    void* GetFilterManager() const override { return m_filterManager; }
    void SetFilterManager(void* manager) override { m_filterManager = manager; }
    IMarshall* GetMarshall() const override { return m_marshall; }
    void SetMarshall(IMarshall* marshall) override { m_marshall = marshall; }

    IClassProperty* GetFork(std::wstring_view name, bool create) override;
    IClassProperty* CreateProperty(std::wstring_view name) override;

    bool GetSaveDefaults() const override { return m_saveDefaultsOn; }
    void SetSaveDefaults(bool on) override { m_saveDefaultsOn = on; }
    bool GetLoadDefaults() const override { return m_loadDefaultsOn; }
    void SetLoadDefaults(bool on) override { m_loadDefaultsOn = on; }
    int GetSaveMode() const override { return m_saveMode; }
    void SetSaveMode(int mode) override { m_saveMode = mode; }
    int GetLoadMode() const override { return m_loadMode; }
    void SetLoadMode(int mode) override { m_loadMode = mode; }
    int GetSaveDirection() const override { return m_saveDirection; }
    void SetSaveDirection(int direction) override { m_saveDirection = direction; }
    bool IsLightweight() const override { return m_lightweight; }
    void SetLightweight(bool on) override { m_lightweight = on; }
    bool UseDiscreteResources() const override { return m_discreteResources; }
    void SetDiscreteResources(bool on) override { m_discreteResources = on; }
    bool GetAutoTranslate() const override { return m_autoTranslate; }
    void SetAutoTranslate(bool on) override { m_autoTranslate = on; }
    int GetVersion() const override { return m_version; }
    void SetVersion(int version) override { m_version = version; }
    const std::filesystem::path& GetDocumentPath() const override { return m_documentPath; }
    void SetDocumentPath(const std::filesystem::path& path) override { m_documentPath = path; }
    const std::filesystem::path& GetDistributePath() const override { return m_distributePath; }
    void SetDistributePath(const std::filesystem::path& path) override { m_distributePath = path; }
    const std::filesystem::path& GetRelativePath() const override { return m_relativePath; }
    void SetRelativePath(const std::filesystem::path& path) override { m_relativePath = path; }

    void SetStoreClassList(bool on) override { m_storeClassList = on; }
    const std::set<std::string>& GetClassList() const override { return m_classList; }
    void SetClassList(std::set<std::string> list) { m_classList = std::move(list); }
    void SetStoreLocalClassList(bool on) override { m_storeLocalClassList = on; }
    const std::set<std::string>& GetLocalClassList() const override { return m_localClassList; }
    bool ValidateClassList() const override;

    void AddWarning(std::wstring_view text) override { m_warnings.emplace_back(text); }
    const std::vector<std::wstring>& GetWarnings() const override { return m_warnings; }
    void ClearWarnings() override { m_warnings.clear(); }
    void SetProgressStep(std::function<void()> step) override { m_progress = std::move(step); }
    void StepProgress() const
    {
        if (m_progress)
            m_progress();
    }

    bool StoreObject(const IPropHandler* handler, IClassProperty* node, const char* className) override;
    IPropHandler* GetObjectAt(IClassProperty* node, long index, IObjectSink* sink) override;
    IPropHandler* FindObjectAt(long index) const override;
    void PrepareObjectMap() override { GenerateObjectMap(); }
    void RegisterReplaceObjectSink(IObjectSink* sink) override;
    void UnregisterReplaceObjectSink(IObjectSink* sink) override;
    IObjectSink* GetReplaceObjectSink(std::string_view className) const override;

    // The package's preview picture, written as an object into its own fork so
    // that a browser of packages reads it without the document. With `replace`
    // false a preview saved before stays (true). False when there is nothing
    // to write or the object could not be written.
    bool SavePreview(const IPropHandler* picture, bool replace);
    // The saved preview, read from its fork (loaded from the archive or saved
    // in this session); null when there is none or it does not read. The
    // caller owns it (a counted object: holds a reference to it).
    IPropHandler* LoadPreview(IObjectSink* sink = nullptr);

    // Indexes every stored object (ID_TAG with CLASS_TAG) of the forks in memory.
    void GenerateObjectMap();
    // Object-table steps, open to sessions that keep their tables otherwise.
    // The handler's index (a new entry when the table does not have it).
    virtual long RegisterObject(const IPropHandler* handler);
    // Fills entry `index` unless it already has both a handler and a node.
    virtual void SetObjectAt(long index, IPropHandler* handler, IClassProperty* node);
    virtual void SetObjectHandler(long index, IPropHandler* handler);
    // Creates and reads the object stored in `node` for entry `index`.
    virtual IPropHandler* CreateObject(IClassProperty* node, long index, IObjectSink* sink);
    // Whether the table holds the handler, and whether `node` is where it is stored.
    bool HoldsObject(const IPropHandler* handler, const IClassProperty** node = nullptr) const;
    using OCClassProperty::HoldsObject; // the root node's own question stays visible
    void ForgetObject(const IPropHandler* handler);
    // A node's content moved to another node (a fork filling its placeholder),
    // or, with a null target, the node is gone.
    void RetargetObjectNode(const IClassProperty* from, IClassProperty* to);
    // A tree taken from the session moved to another owner or none.
    void ReleaseHandedOutRoot(OCClassProperty* root) { m_handedOutRoots.erase(root); }
    void SetBaseOffset(long offset) { m_baseOffset = offset; }
    // Forgets the object table (between independent reads or writes).
    void ResetObjectTable();

    // Forks in memory. A fork read from storage waits, parsed, until GetFork or a
    // forked node's Populate takes it.
    std::vector<std::wstring> GetForkNames() const;
    void AddLoadedFork(const std::wstring& name, std::unique_ptr<OCClassProperty> root);
    bool HasLoadedFork(const std::wstring& name) const;
    std::unique_ptr<OCClassProperty> TakeLoadedFork(const std::wstring& name);
    // Where Populate finds forks that were not loaded with the others.
    void SetForkLoader(std::function<std::unique_ptr<OCClassProperty>(const std::wstring&)> loader)
    {
        m_forkLoader = std::move(loader);
    }
    void RemoveFork(std::wstring_view name);

private:
    struct ObjectEntry {
        IPropHandler* handler = nullptr;
        IClassProperty* node = nullptr;
    };

    std::vector<std::shared_ptr<const void>> m_refs;
    std::vector<Kernel::CPtr<const Kernel::CRefCount>> m_counted;
    std::map<std::wstring, long, std::less<>> m_enums;
    CObject* m_document = nullptr;
    void* m_storyRoot = nullptr;
    void* m_resourceManager = nullptr;
    void* m_filterManager = nullptr;
    IMarshall* m_marshall = nullptr;
    std::map<std::wstring, std::unique_ptr<OCClassProperty>, std::less<>> m_forks;
    std::map<std::wstring, std::unique_ptr<OCClassProperty>, std::less<>> m_loadedForks;
    std::vector<std::unique_ptr<OCClassProperty>> m_freeNodes;
    std::function<std::unique_ptr<OCClassProperty>(const std::wstring&)> m_forkLoader;
    bool m_saveDefaultsOn = false;
    bool m_loadDefaultsOn = false;
    int m_saveMode = 0;
    int m_loadMode = 0;
    int m_saveDirection = 0;
    bool m_lightweight = false;
    bool m_discreteResources = false;
    bool m_autoTranslate = false;
    int m_version = 0;
    std::filesystem::path m_documentPath;
    std::filesystem::path m_distributePath;
    std::filesystem::path m_relativePath;
    bool m_storeClassList = false;
    bool m_storeLocalClassList = false;
    std::set<std::string> m_classList;
    std::set<std::string> m_localClassList;
    std::vector<std::wstring> m_warnings;
    std::function<void()> m_progress;
    std::unordered_map<long, ObjectEntry> m_objects;
    std::unordered_map<const IPropHandler*, long> m_objectIndex;
    std::unordered_set<const IClassProperty*> m_tableNodes; // nodes the table points to
    // Loaded trees handed to callers; they may outlive the session, which then
    // lets go of them instead of leaving them a dangling owner.
    std::unordered_set<OCClassProperty*> m_handedOutRoots;
    bool m_closing = false;
    long m_nextIndex = 0;
    long m_baseOffset = 0;
    std::vector<IObjectSink*> m_replaceSinks;
};
