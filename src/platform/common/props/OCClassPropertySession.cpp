#include "platform/common/props/OCClassPropertySession.h"

#include "platform/classlib/CRuntimeClass.h"
#include "platform/kernel/IObjectSink.h"
#include "platform/kernel/IPropHandler.h"

#include <algorithm>
#include <cstring>
#include <limits>

const wchar_t* const OCClassPropertySession::OBJECT_TAG = L"Object";
const wchar_t* const OCClassPropertySession::ID_TAG = L"_Id";
const wchar_t* const OCClassPropertySession::REF_TAG = L"_Ref";
const wchar_t* const OCClassPropertySession::CLASS_TAG = L"_Class";
const wchar_t* const OCClassPropertySession::PREVIEW_FORK = L"preview";

namespace {

// Ids are written as 32-bit values; anything else in a file names no object
// (and would overflow the table's arithmetic).
bool IsObjectIndex(long index)
{
    return index >= 0 && index <= std::numeric_limits<int32_t>::max();
}

} // namespace

std::shared_ptr<OCClassPropertySession> OCClassPropertySession::Create(const wchar_t* name)
{
    return std::make_shared<OCClassPropertySession>(name);
}

OCClassPropertySession::OCClassPropertySession(const wchar_t* name)
    : OCClassProperty(name ? name : L"Session")
{
    SetOwnerSession(this);
}

OCClassPropertySession::~OCClassPropertySession()
{
    m_closing = true;
    std::unordered_set<OCClassProperty*> roots;
    roots.swap(m_handedOutRoots);
    for (OCClassProperty* root : roots)
        root->SetOwnerSession(nullptr);
    // Nodes go before the objects the session keeps alive for them.
    m_forks.clear();
    m_loadedForks.clear();
    m_freeNodes.clear();
    Clear();
    m_counted.clear();
}

void OCClassPropertySession::Ref(const Kernel::CRefCount* object)
{
    if (object)
        m_counted.emplace_back(object);
}

void OCClassPropertySession::SetEnum(std::wstring_view name, long value)
{
    auto it = m_enums.find(name);
    if (it != m_enums.end())
        it->second = value;
    else
        m_enums.emplace(std::wstring(name), value);
}

bool OCClassPropertySession::GetEnum(std::wstring_view name, long& value) const
{
    auto it = m_enums.find(name);
    if (it == m_enums.end())
        return false;
    value = it->second;
    return true;
}

IClassProperty* OCClassPropertySession::GetFork(std::wstring_view name, bool create)
{
    if (name.empty())
        return nullptr;
    auto it = m_forks.find(name);
    if (it != m_forks.end())
        return it->second.get();
    std::wstring key(name);
    std::unique_ptr<OCClassProperty> root = TakeLoadedFork(key);
    if (!root) {
        if (!create)
            return nullptr;
        root = std::make_unique<OCClassProperty>(key, this);
    }
    root->SetForkedFileName(key);
    return m_forks.emplace(key, std::move(root)).first->second.get();
}

void OCClassPropertySession::RemoveFork(std::wstring_view name)
{
    auto it = m_forks.find(name);
    if (it != m_forks.end())
        m_forks.erase(it);
}

bool OCClassPropertySession::SavePreview(const IPropHandler* picture, bool replace)
{
    const char* className = picture ? picture->GetOutputRuntimeClassName() : nullptr;
    if (!className)
        return false;
    if (IClassProperty* held = GetFork(PREVIEW_FORK, false)) {
        if (!replace && held->HoldsObject())
            return true;
        RemoveFork(PREVIEW_FORK);
    }
    IClassProperty* fork = GetFork(PREVIEW_FORK, true);
    return fork && fork->WriteObject(className, picture);
}

IPropHandler* OCClassPropertySession::LoadPreview(IObjectSink* sink)
{
    IClassProperty* fork = GetFork(PREVIEW_FORK, false);
    if (!fork || !fork->HoldsObject())
        return nullptr;
    IPropHandler* picture = nullptr;
    int error = 0;
    if (!fork->ReadObject(picture, sink, error)) {
        fork->OnReadFailed(error, picture);
        return nullptr;
    }
    return picture;
}

IClassProperty* OCClassPropertySession::CreateProperty(std::wstring_view name)
{
    m_freeNodes.push_back(std::make_unique<OCClassProperty>(std::wstring(name), this));
    return m_freeNodes.back().get();
}

std::vector<std::wstring> OCClassPropertySession::GetForkNames() const
{
    std::vector<std::wstring> names;
    for (auto& [name, root] : m_forks)
        names.push_back(name);
    return names;
}

void OCClassPropertySession::AddLoadedFork(const std::wstring& name, std::unique_ptr<OCClassProperty> root)
{
    root->SetOwnerSession(this);
    m_loadedForks[name] = std::move(root);
}

bool OCClassPropertySession::HasLoadedFork(const std::wstring& name) const
{
    return m_loadedForks.contains(name);
}

std::unique_ptr<OCClassProperty> OCClassPropertySession::TakeLoadedFork(const std::wstring& name)
{
    auto it = m_loadedForks.find(name);
    if (it != m_loadedForks.end()) {
        std::unique_ptr<OCClassProperty> root = std::move(it->second);
        m_loadedForks.erase(it);
        if (root)
            m_handedOutRoots.insert(root.get());
        return root;
    }
    if (m_forkLoader) {
        std::unique_ptr<OCClassProperty> root = m_forkLoader(name);
        if (root) {
            root->SetOwnerSession(this);
            m_handedOutRoots.insert(root.get());
        }
        return root;
    }
    return nullptr;
}

bool OCClassPropertySession::ValidateClassList() const
{
    return std::all_of(m_classList.begin(), m_classList.end(),
                       [](const std::string& name) { return CRuntimeClass::FromName(name) != nullptr; });
}

long OCClassPropertySession::RegisterObject(const IPropHandler* handler)
{
    auto it = m_objectIndex.find(handler);
    if (it != m_objectIndex.end())
        return it->second;
    long index = m_nextIndex++;
    m_objects[index + m_baseOffset] = {const_cast<IPropHandler*>(handler), nullptr};
    m_objectIndex.emplace(handler, index);
    Ref(dynamic_cast<const Kernel::CRefCount*>(handler));
    return index;
}

void OCClassPropertySession::SetObjectAt(long index, IPropHandler* handler, IClassProperty* node)
{
    if (!IsObjectIndex(index))
        return;
    ObjectEntry& entry = m_objects[index + m_baseOffset];
    if (entry.handler && entry.node)
        return;
    if (node) {
        entry.node = node;
        m_tableNodes.insert(node);
    }
    if (handler && entry.handler != handler) {
        entry.handler = handler;
        m_objectIndex[handler] = index;
        Ref(dynamic_cast<const Kernel::CRefCount*>(handler));
    }
    m_nextIndex = std::max(m_nextIndex, index + 1);
}

void OCClassPropertySession::SetObjectHandler(long index, IPropHandler* handler)
{
    if (!IsObjectIndex(index))
        return;
    auto it = m_objects.find(index + m_baseOffset);
    if (it == m_objects.end())
        return;
    it->second.handler = handler;
    if (handler)
        m_objectIndex[handler] = index;
}

bool OCClassPropertySession::HoldsObject(const IPropHandler* handler, const IClassProperty** node) const
{
    auto it = m_objectIndex.find(handler);
    if (it == m_objectIndex.end())
        return false;
    if (node) {
        auto e = m_objects.find(it->second + m_baseOffset);
        *node = e == m_objects.end() ? nullptr : e->second.node;
    }
    return true;
}

void OCClassPropertySession::ForgetObject(const IPropHandler* handler)
{
    auto it = m_objectIndex.find(handler);
    if (it == m_objectIndex.end())
        return;
    auto e = m_objects.find(it->second + m_baseOffset);
    if (e != m_objects.end())
        e->second.handler = nullptr;
    m_objectIndex.erase(it);
}

void OCClassPropertySession::ResetObjectTable()
{
    m_objects.clear();
    m_tableNodes.clear();
    m_objectIndex.clear();
    m_nextIndex = 0;
    m_baseOffset = 0;
}

bool OCClassPropertySession::StoreObject(const IPropHandler* handler, IClassProperty* node, const char* className)
{
    auto known = m_objectIndex.find(handler);
    if (known != m_objectIndex.end()) {
        ObjectEntry& entry = m_objects[known->second + m_baseOffset];
        if (entry.node) {
            // Written before: refer to it.
            if (!entry.node->HasAttribute(ID_TAG))
                entry.node->AddAttribute(ID_TAG, CVariant(static_cast<int32_t>(known->second)));
            node->AddAttribute(REF_TAG, CVariant(static_cast<int32_t>(known->second)));
            return true;
        }
    }
    long index = RegisterObject(handler);
    IClassProperty* objectNode = node;
    if (const wchar_t* fork = handler->GetFork(); fork && *fork) {
        IClassProperty* root = GetFork(fork, true);
        objectNode = root->AddProperty(OBJECT_TAG);
        objectNode->AddAttribute(ID_TAG, CVariant(static_cast<int32_t>(index)));
        node->AddAttribute(REF_TAG, CVariant(static_cast<int32_t>(index)));
    }
    m_objects[index + m_baseOffset].node = objectNode;
    m_tableNodes.insert(objectNode);
    objectNode->AddAttribute(CLASS_TAG, CVariant(className));
    if (m_storeClassList)
        m_classList.insert(className);
    if (m_storeLocalClassList)
        m_localClassList.insert(className);
    StepProgress();
    return handler->GetProperties(objectNode);
}

IPropHandler* OCClassPropertySession::GetObjectAt(IClassProperty* node, long index, IObjectSink* sink)
{
    if (!IsObjectIndex(index))
        return nullptr;
    auto it = m_objects.find(index + m_baseOffset);
    if (it == m_objects.end()) {
        if (!m_discreteResources || !node)
            return nullptr;
        it = m_objects.emplace(index + m_baseOffset, ObjectEntry{}).first;
    }
    if (it->second.handler)
        return it->second.handler;
    IClassProperty* stored = it->second.node;
    if (!stored && m_discreteResources)
        stored = node;
    if (!stored)
        return nullptr;
    return CreateObject(stored, index, sink);
}

IPropHandler* OCClassPropertySession::FindObjectAt(long index) const
{
    if (!IsObjectIndex(index))
        return nullptr;
    auto it = m_objects.find(index + m_baseOffset);
    return it == m_objects.end() ? nullptr : it->second.handler;
}

IPropHandler* OCClassPropertySession::CreateObject(IClassProperty* node, long index, IObjectSink* sink)
{
    if (!node->HasAttribute(CLASS_TAG))
        return nullptr;
    // A node with ID_TAG enters its handler in the table before its properties are read.
    IPropHandler* handler = nullptr;
    int error = 0;
    if (!node->ReadObject(handler, sink, error)) {
        node->OnReadFailed(error, handler);
        return nullptr;
    }
    SetObjectAt(index, handler, node);
    return handler;
}

void OCClassPropertySession::GenerateObjectMap()
{
    // The forks in use and those loaded but not taken yet (objects stored in
    // forks that nothing has asked for are found all the same).
    std::vector<IClassProperty*> pending;
    for (auto& [name, root] : m_forks)
        pending.push_back(root.get());
    for (auto& [name, root] : m_loadedForks)
        pending.push_back(root.get());
    while (!pending.empty()) {
        IClassProperty* node = pending.back();
        pending.pop_back();
        if (node->HasAttribute(ID_TAG) && node->HasAttribute(CLASS_TAG))
            SetObjectAt(node->GetAttributeInt(ID_TAG), nullptr, node);
        for (IClassProperty* c : node->GetAllChildren())
            pending.push_back(c);
    }
}

void OCClassPropertySession::RetargetObjectNode(const IClassProperty* from, IClassProperty* to)
{
    if (!m_closing && !to)
        m_handedOutRoots.erase(const_cast<OCClassProperty*>(static_cast<const OCClassProperty*>(from)));
    if (m_closing || !m_tableNodes.erase(from))
        return;
    for (auto& [index, entry] : m_objects)
        if (entry.node == from)
            entry.node = to;
    if (to)
        m_tableNodes.insert(to);
}

void OCClassPropertySession::RegisterReplaceObjectSink(IObjectSink* sink)
{
    if (sink && std::find(m_replaceSinks.begin(), m_replaceSinks.end(), sink) == m_replaceSinks.end())
        m_replaceSinks.push_back(sink);
}

void OCClassPropertySession::UnregisterReplaceObjectSink(IObjectSink* sink)
{
    m_replaceSinks.erase(std::remove(m_replaceSinks.begin(), m_replaceSinks.end(), sink), m_replaceSinks.end());
}

IObjectSink* OCClassPropertySession::GetReplaceObjectSink(std::string_view className) const
{
    for (IObjectSink* sink : m_replaceSinks) {
        const char* name = sink->GetClassName();
        if (name && className == name)
            return sink;
    }
    return nullptr;
}
