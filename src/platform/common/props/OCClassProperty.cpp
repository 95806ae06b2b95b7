#include "platform/common/props/OCClassProperty.h"

#include "platform/classlib/CObject.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlValues.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/CrossCast.h"
#include "platform/kernel/IObjectSink.h"
#include "platform/kernel/IPropHandler.h"

#include <algorithm>
#include <array>
#include <deque>
#include <mutex>
#include <unordered_map>

const wchar_t* const IClassProperty::ITEM_TAG = L"Item";
const wchar_t* const IClassProperty::VALUE_TAG = L"Value";
const wchar_t* const IClassProperty::FIRST_TAG = L"First";
const wchar_t* const IClassProperty::SECOND_TAG = L"Second";

namespace {

// Objects inside objects deeper than this are a damaged or hostile file.
constexpr int kMaxReadDepth = 512;
thread_local int t_readDepth = 0;

struct DepthGuard {
    DepthGuard() { ++t_readDepth; }
    ~DepthGuard() { --t_readDepth; }
};

// A new object of a registered class that can save itself, or null.
IPropHandler* CreateHandler(const std::string& className)
{
    std::unique_ptr<CObject> object = CRuntimeClass::CreateObject(className);
    auto* handler = Kernel::CrossCast<IPropHandler>(object.get());
    if (handler)
        object.release(); // the caller's from here on
    return handler;
}

// Process-wide name pool. Entries are never freed, so a pooled pointer stays
// valid everywhere; the caps bound what a stream of unusual names can take.
class NamePool {
public:
    using Text = OCPropName::Text;

    static NamePool& Instance()
    {
        static NamePool* pool = new NamePool; // outlives every node
        return *pool;
    }

    // The pooled name, or null when the pool is full.
    const Text* Find(std::wstring_view name)
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_byWide.find(name); it != m_byWide.end())
            return it->second;
        return Add(std::wstring(name), OCToUtf8(name));
    }
    // Entries are keyed by their canonical UTF-8; damaged text reaches the
    // entry of the name it decodes to.
    const Text* FindUtf8(std::string_view utf8)
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_byUtf8.find(utf8); it != m_byUtf8.end())
            return it->second;
        std::wstring wide = OCFromUtf8(utf8);
        if (auto it = m_byWide.find(wide); it != m_byWide.end())
            return it->second;
        std::string canonical = OCToUtf8(wide);
        return Add(std::move(wide), std::move(canonical));
    }
    const Text* Empty() { return &m_empty; }

private:
    static constexpr size_t kMaxNames = 1 << 16;
    static constexpr size_t kMaxNameLength = 128;
    static constexpr size_t kMaxChars = 1 << 20;

    const Text* Add(std::wstring wide, std::string utf8)
    {
        if (m_names.size() >= kMaxNames || wide.size() > kMaxNameLength || m_chars + wide.size() > kMaxChars)
            return nullptr;
        m_chars += wide.size();
        Text& stored = m_names.emplace_back();
        stored.wide = std::move(wide);
        stored.utf8 = std::move(utf8);
        m_byWide.emplace(stored.wide, &stored);
        m_byUtf8.emplace(stored.utf8, &stored);
        return &stored;
    }

    std::mutex m_mutex;
    size_t m_chars = 0;
    Text m_empty;
    std::deque<Text> m_names; // stable addresses
    std::unordered_map<std::wstring_view, const Text*> m_byWide;
    std::unordered_map<std::string_view, const Text*> m_byUtf8;
};

// Recently used names of this thread, in front of the pool's lock.
template <typename Char>
class RecentNames {
public:
    const OCPropName::Text* Find(std::basic_string_view<Char> name)
    {
        size_t h = name.size() * 31;
        if (!name.empty())
            h += static_cast<size_t>(name.front()) * 7 + static_cast<size_t>(name.back()) +
                 static_cast<size_t>(name[name.size() / 2]) * 131;
        Slot& slot = m_slots[h % m_slots.size()];
        if (slot.name && slot.key == name)
            return slot.name;
        const OCPropName::Text* found;
        if constexpr (std::is_same_v<Char, char>)
            found = NamePool::Instance().FindUtf8(name);
        else
            found = NamePool::Instance().Find(name);
        if (found) {
            slot.key.assign(name);
            slot.name = found;
        }
        return found;
    }

private:
    struct Slot {
        std::basic_string<Char> key;
        const OCPropName::Text* name = nullptr;
    };
    std::array<Slot, 256> m_slots;
};

thread_local RecentNames<wchar_t> t_wideNames;
thread_local RecentNames<char> t_utf8Names;

} // namespace

OCPropName::OCPropName() : m_bits(Pooled(NamePool::Instance().Empty())) {}

OCPropName::OCPropName(std::wstring_view name)
{
    const Text* pooled = name.empty() ? NamePool::Instance().Empty() : t_wideNames.Find(name);
    m_bits = pooled ? Pooled(pooled) : Own(new Text{std::wstring(name), OCToUtf8(name)});
}

OCPropName OCPropName::FromUtf8(std::string_view utf8)
{
    OCPropName name;
    if (utf8.empty())
        return name;
    if (const Text* pooled = t_utf8Names.Find(utf8)) {
        name.m_bits = Pooled(pooled);
    } else {
        std::wstring wide = OCFromUtf8(utf8);
        std::string canonical = OCToUtf8(wide);
        name.m_bits = Own(new Text{std::move(wide), std::move(canonical)});
    }
    return name;
}

const OCPropName::Text* OCPropName::CopyOwned(const Text* text)
{
    return new Text{text->wide, text->utf8};
}

OCPropName& OCPropName::operator=(const OCPropName& other)
{
    if (this != &other) {
        OCPropName copy(other);
        *this = std::move(copy);
    }
    return *this;
}

OCPropName::OCPropName(OCPropName&& other) noexcept : m_bits(other.m_bits)
{
    // A pooled name can stay with the moved-from one too.
    if (other.Owned())
        other.m_bits = Pooled(NamePool::Instance().Empty());
}

OCPropName& OCPropName::operator=(OCPropName&& other) noexcept
{
    if (this != &other) {
        if (Owned())
            FreeOwned(Ptr());
        m_bits = other.m_bits;
        if (other.Owned())
            other.m_bits = Pooled(NamePool::Instance().Empty());
    }
    return *this;
}

void OCPropName::FreeOwned(const Text* text)
{
    delete text;
}

OCClassProperty::OCClassProperty(std::wstring_view name, OCClassPropertySession* session)
    : m_name(name), m_session(session)
{
}

OCClassProperty::OCClassProperty(OCPropName name, OCClassPropertySession* session)
    : m_name(std::move(name)), m_session(session)
{
}

OCClassProperty::OCClassProperty(OCPropName name, OCClassPropertySession* session, std::pmr::memory_resource* memory)
    : m_name(std::move(name)), m_attributes(memory), m_session(session)
{
}

std::unique_ptr<OCClassProperty> OCClassProperty::CreateIn(std::pmr::memory_resource& memory,
                                                           std::shared_ptr<const void> keep,
                                                           OCClassPropertySession* session)
{
    void* place = memory.allocate(sizeof(OCClassProperty), alignof(OCClassProperty));
    auto* node = new (place) OCClassProperty(OCPropName(), session, &memory);
    node->m_memory = std::move(keep);
    return std::unique_ptr<OCClassProperty>(node);
}

void OCClassProperty::operator delete(OCClassProperty* node, std::destroying_delete_t)
{
    if (!node->m_memory) {
        void* whole = dynamic_cast<void*>(node); // a derived class may have other bases
        node->~OCClassProperty();
        ::operator delete(whole);
        return;
    }
    // The node may hold the last reference to the memory it lives in.
    std::shared_ptr<const void> memory = std::move(node->m_memory);
    node->~OCClassProperty();
}

OCClassProperty::~OCClassProperty()
{
    DropIndex();
    // The session's object table must not keep pointing here.
    if (m_session && static_cast<OCClassProperty*>(m_session) != this)
        m_session->RetargetObjectNode(this, nullptr);
    // Iterative teardown, so a very deep tree cannot exhaust the stack.
    std::vector<std::unique_ptr<OCClassProperty>> pending = std::move(m_children);
    while (!pending.empty()) {
        std::unique_ptr<OCClassProperty> node = std::move(pending.back());
        pending.pop_back();
        for (auto& c : node->m_children)
            pending.push_back(std::move(c));
        node->m_children.clear();
    }
}

OCClassProperty::Strings& OCClassProperty::MutableStrings()
{
    if (!m_strings)
        m_strings = std::make_unique<Strings>();
    return *m_strings;
}

const std::wstring& OCClassProperty::EmptyString()
{
    static const std::wstring empty;
    return empty;
}

void OCClassProperty::SetForkedFileName(std::wstring_view name)
{
    if (!name.empty() || m_strings)
        MutableStrings().fork = name;
}

IPropSession* OCClassProperty::GetSession() const
{
    return m_session;
}

IClassProperty* OCClassProperty::GetChild(std::wstring_view name)
{
    for (auto& c : m_children)
        if (c->m_name.Get() == name)
            return c.get();
    return nullptr;
}

bool OCClassProperty::GetChildren(std::wstring_view name, std::vector<IClassProperty*>& list)
{
    list.clear();
    for (auto& c : m_children)
        if (c->m_name.Get() == name)
            list.push_back(c.get());
    return !list.empty();
}

std::vector<IClassProperty*> OCClassProperty::GetChildren(std::wstring_view name)
{
    std::vector<IClassProperty*> list;
    GetChildren(name, list);
    return list;
}

std::vector<IClassProperty*> OCClassProperty::GetAllChildren()
{
    std::vector<IClassProperty*> list;
    list.reserve(m_children.size());
    for (auto& c : m_children)
        list.push_back(c.get());
    return list;
}

int OCClassProperty::CountChildren(std::wstring_view name)
{
    return static_cast<int>(std::count_if(m_children.begin(), m_children.end(),
                                          [&](auto& c) { return c->m_name.Get() == name; }));
}

IClassProperty* OCClassProperty::AddProperty(std::wstring_view name)
{
    return AppendChild(std::make_unique<OCClassProperty>(name, m_session));
}

OCClassProperty* OCClassProperty::AppendChild(std::unique_ptr<OCClassProperty> child)
{
    child->m_parent = this;
    if (child->m_session != m_session)
        child->SetOwnerSession(m_session);
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

bool OCClassProperty::RemoveChild(IClassProperty* child)
{
    auto it = std::find_if(m_children.begin(), m_children.end(), [&](auto& c) { return c.get() == child; });
    if (it == m_children.end())
        return false;
    m_children.erase(it);
    return true;
}

void OCClassProperty::SetOwnerSession(OCClassPropertySession* session)
{
    // A subtree always shares its root's session (AppendChild keeps it so),
    // so a tree already owned needs no walk.
    if (m_session == session)
        return;
    if (m_session)
        m_session->ReleaseHandedOutRoot(this);
    std::vector<OCClassProperty*> pending{this};
    while (!pending.empty()) {
        OCClassProperty* node = pending.back();
        pending.pop_back();
        node->m_session = session;
        for (auto& c : node->m_children)
            pending.push_back(c.get());
    }
}

std::pmr::vector<OCClassProperty::Attribute>::iterator OCClassProperty::FindAttribute(std::wstring_view name)
{
    if (m_attributes.size() <= kIndexedAttributes)
        return std::find_if(m_attributes.begin(), m_attributes.end(), [&](auto& a) { return a.key.Get() == name; });
    const size_t at = Index().Find(name, [&](size_t i) -> const std::wstring& { return m_attributes[i].key.Get(); });
    return at == AttributeIndex::npos ? m_attributes.end() : m_attributes.begin() + static_cast<ptrdiff_t>(at);
}

const OCClassProperty::AttributeIndex& OCClassProperty::Index()
{
    if (AttributeIndex* index = m_index.load(std::memory_order_acquire))
        return *index;
    auto built = std::make_unique<AttributeIndex>();
    built->Build(m_attributes.size(), [&](size_t i) -> const std::wstring& { return m_attributes[i].key.Get(); });
    AttributeIndex* expected = nullptr;
    if (m_index.compare_exchange_strong(expected, built.get(), std::memory_order_acq_rel))
        return *built.release();
    return *expected; // another thread built it meanwhile
}

void OCClassProperty::IndexAppended()
{
    m_index.load(std::memory_order_relaxed)->Add(m_attributes.size() - 1, [&](size_t i) -> const std::wstring& {
        return m_attributes[i].key.Get();
    });
}

void OCClassProperty::DropIndex()
{
    // Changes and teardown are not concurrent with reads, and most nodes
    // never build an index: no atomic exchange for them.
    if (AttributeIndex* index = m_index.load(std::memory_order_relaxed)) {
        m_index.store(nullptr, std::memory_order_relaxed);
        delete index;
    }
}

void OCClassProperty::AddAttribute(std::wstring_view name, const CVariant& value)
{
    AttributesChanged();
    auto it = FindAttribute(name);
    if (it != m_attributes.end()) {
        *it = Attribute(it->key, value);
    } else {
        m_attributes.push_back({OCPropName(name), value});
        AttributeAppended();
    }
}

void OCClassProperty::SetAttribute(OCPropName key, CVariant&& value)
{
    NewAttribute(key) = std::move(value);
}

OCClassProperty::Attribute& OCClassProperty::AttributeSlot(const OCPropName& key, bool isNew)
{
    AttributesChanged();
    if (!isNew) {
        if (auto it = FindAttribute(key.Get()); it != m_attributes.end()) {
            *it = Attribute(key);
            return *it;
        }
    }
    m_attributes.emplace_back(key);
    AttributeAppended();
    return m_attributes.back();
}

CVariant& OCClassProperty::NewAttribute(const OCPropName& key, bool isNew)
{
    return AttributeSlot(key, isNew).MutableValue();
}

void OCClassProperty::NewStringAttribute(const OCPropName& key, std::string_view utf8, bool isNew)
{
    AttributeSlot(key, isNew).SetUtf8String(utf8);
}

void OCClassProperty::Attribute::Materialize() const
{
    // Striped locks: first reads of different values rarely wait on each other.
    static std::array<std::mutex, 16> locks;
    std::lock_guard lock(locks[(reinterpret_cast<uintptr_t>(this) >> 6) % locks.size()]);
    const char* text = m_utf8.load(std::memory_order_relaxed);
    if (!text)
        return; // another thread converted it meanwhile
    m_value = OCXmlValues::StringValue({text, static_cast<size_t>(m_value.ToInt64())});
    m_utf8.store(nullptr, std::memory_order_release);
}

bool OCClassProperty::GetAttribute(std::wstring_view name, CVariant& value)
{
    auto it = FindAttribute(name);
    if (it == m_attributes.end())
        return false;
    value = it->Value();
    return true;
}

const CVariant* OCClassProperty::FindAttributeValue(std::wstring_view name)
{
    auto it = FindAttribute(name);
    return it == m_attributes.end() ? nullptr : &it->Value();
}

bool OCClassProperty::HasAttribute(std::wstring_view name)
{
    return FindAttribute(name) != m_attributes.end();
}

bool OCClassProperty::RemoveAttribute(std::wstring_view name)
{
    auto it = FindAttribute(name);
    if (it == m_attributes.end())
        return false;
    AttributesChanged();
    m_attributes.erase(it);
    DropIndex();
    return true;
}

std::wstring OCClassProperty::GetAttributeStr(std::wstring_view name)
{
    auto it = FindAttribute(name);
    return it == m_attributes.end() ? std::wstring() : it->Value().ToString();
}

long OCClassProperty::GetAttributeInt(std::wstring_view name)
{
    auto it = FindAttribute(name);
    return it == m_attributes.end() ? 0 : it->Value().ToLong();
}

const std::vector<std::pair<std::wstring, CVariant>>& OCClassProperty::GetAttributes()
{
    if (!m_attributeList) {
        auto list = std::make_unique<std::vector<std::pair<std::wstring, CVariant>>>();
        list->reserve(m_attributes.size());
        for (auto& a : m_attributes)
            list->emplace_back(a.key.Get(), a.Value());
        m_attributeList = std::move(list);
    }
    return *m_attributeList;
}

void OCClassProperty::AddText(std::wstring_view text)
{
    MutableStrings().text = text;
    m_hasText = true;
}

bool OCClassProperty::GetText(std::wstring& text)
{
    if (!m_hasText)
        return false;
    text = Text();
    return true;
}

bool OCClassProperty::GetTextForReal(std::wstring& text)
{
    Populate();
    return GetText(text);
}

bool OCClassProperty::Populate()
{
    if (m_populated)
        return true;
    if (!m_session || !HasForkedFileName())
        return false;
    std::unique_ptr<OCClassProperty> content = m_session->TakeLoadedFork(m_strings->fork);
    if (!content)
        return false;
    TakeContent(*content);
    m_session->RetargetObjectNode(content.get(), this);
    m_populated = true;
    return true;
}

void OCClassProperty::TakeContent(OCClassProperty& from)
{
    AttributesChanged();
    from.AttributesChanged();
    m_attributes = std::move(from.m_attributes);
    DropIndex();
    from.DropIndex();
    // The loaded strings taken may point into the store `from` lives in.
    m_textStore = from.m_textStore ? std::move(from.m_textStore) : from.m_memory;
    if (from.m_strings)
        MutableStrings().text = std::move(from.m_strings->text);
    else if (m_strings)
        m_strings->text.clear();
    m_hasText = from.m_hasText;
    m_split = from.m_split;
    for (auto& c : from.m_children)
        AppendChild(std::move(c));
    from.m_children.clear();
}

void OCClassProperty::Clear()
{
    AttributesChanged();
    m_attributes.clear();
    DropIndex();
    m_textStore.reset();
    if (m_strings)
        m_strings->text.clear();
    m_hasText = false;
    std::vector<std::unique_ptr<OCClassProperty>> gone = std::move(m_children);
    m_children.clear();
    m_populated = true;
}

bool OCClassProperty::GetSaveDefaults() const
{
    return m_session ? m_session->GetSaveDefaults() : m_saveDefaults;
}

bool OCClassProperty::GetLoadDefaults() const
{
    return m_session ? m_session->GetLoadDefaults() : m_loadDefaults;
}

void OCClassProperty::SetSaveDefaults(bool on)
{
    if (m_session)
        m_session->SetSaveDefaults(on);
    else
        m_saveDefaults = on;
}

void OCClassProperty::SetLoadDefaults(bool on)
{
    if (m_session)
        m_session->SetLoadDefaults(on);
    else
        m_loadDefaults = on;
}

std::string OCClassProperty::GetClassName()
{
    auto it = FindAttribute(OCClassPropertySession::CLASS_TAG);
    return it == m_attributes.end() ? std::string() : OCToUtf8(it->Value().ToString());
}

bool OCClassProperty::HoldsObject()
{
    Populate();
    return HasAttribute(OCClassPropertySession::CLASS_TAG) || HasAttribute(OCClassPropertySession::REF_TAG);
}

bool OCClassProperty::WriteObject(const char* className, const IPropHandler* handler)
{
    if (!className || !*className || !handler)
        return false;
    if (m_session)
        return m_session->StoreObject(handler, this, className);
    AddAttribute(OCClassPropertySession::CLASS_TAG, CVariant(className));
    return handler->GetProperties(this);
}

bool OCClassProperty::ReadObject(IPropHandler*& handler, IObjectSink* sink, int& error)
{
    handler = nullptr;
    error = READ_OK;
    if (t_readDepth >= kMaxReadDepth) {
        error = READ_TOO_DEEP;
        return false;
    }
    DepthGuard depth;
    Populate();

    const bool hasClass = HasAttribute(OCClassPropertySession::CLASS_TAG);
    if (!hasClass && HasAttribute(OCClassPropertySession::REF_TAG)) {
        if (m_session)
            handler = m_session->GetObjectAt(this, GetAttributeInt(OCClassPropertySession::REF_TAG), sink);
        if (!handler) {
            error = READ_BAD_REFERENCE;
            return false;
        }
        return true;
    }

    std::string className = GetClassName();
    if (className.empty()) {
        error = READ_UNKNOWN_CLASS;
        return false;
    }
    if (IObjectSink* replace = m_session ? m_session->GetReplaceObjectSink(className) : nullptr) {
        handler = replace->Replace(this);
        if (!handler)
            error = READ_UNKNOWN_CLASS;
        return handler != nullptr;
    }
    handler = CreateHandler(className);
    if (!handler) {
        error = READ_UNKNOWN_CLASS;
        return false;
    }
    if (m_session && HasAttribute(OCClassPropertySession::ID_TAG))
        m_session->SetObjectAt(GetAttributeInt(OCClassPropertySession::ID_TAG), handler, this);
    if (m_session)
        m_session->StepProgress();
    if (!handler->SetProperties(this)) {
        error = READ_FAILED;
        return false;
    }
    return true;
}

void OCClassProperty::OnReadFailed(int error, IPropHandler*& handler)
{
    if (m_session) {
        std::string className = GetClassName();
        m_session->AddWarning(L"An object" +
                              (className.empty() ? std::wstring() : L" of class " + OCFromUtf8(className)) +
                              L" could not be read (error " + std::to_wstring(error) + L").");
    }
    if (handler) {
        const IClassProperty* storedAt = nullptr;
        bool shared = m_session && m_session->HoldsObject(handler, &storedAt);
        if (!shared || storedAt == this) {
            // Half-read here and held by nothing else. A counted object goes
            // when its last reference does (the session may hold one).
            if (shared)
                m_session->ForgetObject(handler);
            auto* counted = dynamic_cast<const Kernel::CRefCount*>(handler);
            if (!counted || counted->GetRefCount() == 0)
                delete handler;
        }
    }
    handler = nullptr;
}

bool OCClassProperty::ReadExistingObject(IPropHandler* handler, const char* className)
{
    if (!handler)
        return false;
    Populate();
    std::string stored = GetClassName();
    if (className && !stored.empty() && stored != className && !handler->IsValidClassName(stored.c_str()))
        return false;
    return handler->SetProperties(this);
}

bool OCClassProperty::ReadClass(std::wstring& value, const wchar_t* tag)
{
    IClassProperty* node = tag ? GetChild(tag) : this;
    CVariant v;
    if (!node || !node->GetAttribute(VALUE_TAG, v))
        return false;
    value = v.ToString();
    return true;
}

void OCClassProperty::WriteClass(const std::wstring& value, const wchar_t* tag)
{
    IClassProperty* node = tag ? AddProperty(tag) : this;
    node->AddAttribute(VALUE_TAG, CVariant(value));
}

bool OCClassProperty::Equals(const OCClassProperty& other) const
{
    // Attributes compare as a set: the XML form may store some after the others.
    auto sorted = [](const std::pmr::vector<Attribute>& a) {
        std::vector<const Attribute*> out;
        for (auto& p : a)
            out.push_back(&p);
        std::sort(out.begin(), out.end(), [](auto* x, auto* y) { return x->key.Get() < y->key.Get(); });
        return out;
    };
    if (m_attributes.size() != other.m_attributes.size())
        return false;
    auto mine = sorted(m_attributes), theirs = sorted(other.m_attributes);
    for (size_t i = 0; i < mine.size(); ++i)
        if (!(mine[i]->key == theirs[i]->key) || !(mine[i]->Value() == theirs[i]->Value()))
            return false;
    if (!(m_name == other.m_name) || m_hasText != other.m_hasText ||
        Text() != other.Text() || GetForkedFileName() != other.GetForkedFileName() ||
        m_children.size() != other.m_children.size())
        return false;
    for (size_t i = 0; i < m_children.size(); ++i)
        if (!m_children[i]->Equals(*other.m_children[i]))
            return false;
    return true;
}
