#pragma once
// The property-bag node. Children are owned by their parent; a session owns
// its fork roots and free nodes.

#include "platform/common/OCNameIndex.h"
#include "platform/common/props/IClassProperty.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <new>
#include <utility>

class OCClassPropertySession;

// A node or attribute name. Names come from a small set (the properties the
// code writes), so they are shared from a process-wide pool; a name arriving
// once the pool is full is owned instead, so hostile files cannot grow it.
class OCPropName {
public:
    OCPropName();
    explicit OCPropName(std::wstring_view name);
    // The pooled name for UTF-8 text (converting only when it is new to the pool).
    static OCPropName FromUtf8(std::string_view utf8);
    OCPropName(const OCPropName& other) : m_bits(other.Owned() ? Own(CopyOwned(other.Ptr())) : other.m_bits) {}
    OCPropName& operator=(const OCPropName& other);
    OCPropName(OCPropName&& other) noexcept;
    OCPropName& operator=(OCPropName&& other) noexcept;
    ~OCPropName()
    {
        if (Owned())
            FreeOwned(Ptr());
    }

    struct Text {
        std::wstring wide;
        std::string utf8;
        // Whether the XML form can write the name as is (-1: not known yet).
        mutable std::atomic<signed char> xmlPlain{-1};
    };

    const std::wstring& Get() const { return Ptr()->wide; }
    const Text& GetText() const { return *Ptr(); }
    bool operator==(const OCPropName& other) const
    {
        return m_bits == other.m_bits || ((Owned() || other.Owned()) && Ptr()->wide == other.Ptr()->wide);
    }

private:
    static const Text* CopyOwned(const Text* text);
    static void FreeOwned(const Text* text);
    static uintptr_t Pooled(const Text* text) { return reinterpret_cast<uintptr_t>(text); }
    static uintptr_t Own(const Text* text) { return reinterpret_cast<uintptr_t>(text) | 1; }
    const Text* Ptr() const { return reinterpret_cast<const Text*>(m_bits & ~uintptr_t(1)); }
    bool Owned() const { return m_bits & 1; }

    // The text, with the low bit set when this name owns it (a name arriving
    // once the pool is full): one word, as every attribute holds a name.
    uintptr_t m_bits;
};

class OCClassProperty : public IClassProperty {
public:
    explicit OCClassProperty(std::wstring_view name = {}, OCClassPropertySession* session = nullptr);
    OCClassProperty(OCPropName name, OCClassPropertySession* session);
    ~OCClassProperty() override;
    OCClassProperty(const OCClassProperty&) = delete;
    OCClassProperty& operator=(const OCClassProperty&) = delete;
    // A node that lives in `memory` with its attributes, for readers building
    // a whole tree; `keep` keeps the memory alive as long as the node is.
    static std::unique_ptr<OCClassProperty> CreateIn(std::pmr::memory_resource& memory, std::shared_ptr<const void> keep,
                                                     OCClassPropertySession* session);
    // Nodes made by CreateIn give their memory back with its owner.
    static void operator delete(OCClassProperty* node, std::destroying_delete_t);

    const std::wstring& GetName() const override { return m_name.Get(); }
    void SetName(std::wstring_view name) override { m_name = OCPropName(name); }
    IPropSession* GetSession() const override;
    IClassProperty* GetParent() const override { return m_parent; }

    IClassProperty* GetChild(std::wstring_view name) override;
    bool GetChildren(std::wstring_view name, std::vector<IClassProperty*>& list) override;
    std::vector<IClassProperty*> GetChildren(std::wstring_view name) override;
    std::vector<IClassProperty*> GetAllChildren() override;
    int CountChildren(std::wstring_view name) override;
    IClassProperty* AddProperty(std::wstring_view name) override;
    bool RemoveChild(IClassProperty* child) override;

    void AddAttribute(std::wstring_view name, const CVariant& value) override;
    bool GetAttribute(std::wstring_view name, CVariant& value) override;
    const CVariant* FindAttributeValue(std::wstring_view name) override;
    bool HasAttribute(std::wstring_view name) override;
    bool RemoveAttribute(std::wstring_view name) override;
    std::wstring GetAttributeStr(std::wstring_view name) override;
    long GetAttributeInt(std::wstring_view name) override;
    // Built on demand from the stored attributes; valid until they next change.
    // Building it (like Populate) writes to the node, so unlike reading single
    // attributes it is not for several threads at once.
    const std::vector<std::pair<std::wstring, CVariant>>& GetAttributes() override;

    void AddText(std::wstring_view text) override;
    bool GetText(std::wstring& text) override;
    bool GetTextForReal(std::wstring& text) override;

    void SetForkedFileName(std::wstring_view name) override;
    const std::wstring& GetForkedFileName() const override { return m_strings ? m_strings->fork : EmptyString(); }
    bool HasForkedFileName() const override { return m_strings && !m_strings->fork.empty(); }
    void SetShouldSplitChildren(bool split) override { m_split = split; }
    bool GetShouldSplitChildren() const override { return m_split; }
    bool Populate() override;
    void Clear() override;

    bool WriteObject(const char* className, const IPropHandler* handler) override;
    bool ReadObject(IPropHandler*& handler, IObjectSink* sink, int& error) override;
    void OnReadFailed(int error, IPropHandler*& handler) override;
    bool ReadExistingObject(IPropHandler* handler, const char* className = nullptr) override;
    std::string GetClassName() override;
    bool HoldsObject() override;

    bool ReadClass(std::wstring& value, const wchar_t* tag = nullptr) override;
    void WriteClass(const std::wstring& value, const wchar_t* tag = nullptr) override;

    bool GetSaveDefaults() const override;
    bool GetLoadDefaults() const override;
    // Without a session the node keeps its own flags; with one, the session's are set.
    void SetSaveDefaults(bool on);
    void SetLoadDefaults(bool on);

    // Same name, attributes (type and value), text, fork name and children.
    bool Equals(const OCClassProperty& other) const;

    // Storage access for the XML form and the session.
    OCClassPropertySession* GetOwnerSession() const { return m_session; }
    void SetOwnerSession(OCClassPropertySession* session); // the whole subtree
    OCClassProperty* AppendChild(std::unique_ptr<OCClassProperty> child);
    const std::vector<std::unique_ptr<OCClassProperty>>& Children() const { return m_children; }
    bool HasText() const { return m_hasText; }
    const std::wstring& Text() const { return m_strings ? m_strings->text : EmptyString(); }
    bool IsPopulated() const { return m_populated; }
    void SetPopulated(bool populated) { m_populated = populated; }
    // A loaded string value stays as its UTF-8 text (in a store the node
    // keeps alive) until it is first read: most are never read before the
    // tree is written back or dropped. The first read converts it under a
    // lock, so a loaded tree's values may be read from several threads.
    class Attribute {
    public:
        explicit Attribute(const OCPropName& k) : key(k) {}
        Attribute(OCPropName k, CVariant v) : key(std::move(k)), m_value(std::move(v)) {}
        // The value made in place from anything CVariant is made from.
        template <typename T>
        Attribute(const OCPropName& k, std::in_place_t, T&& v) : key(k), m_value(std::forward<T>(v))
        {
        }
        // A string value kept as its UTF-8 text (see SetUtf8String).
        struct Utf8 {};
        Attribute(const OCPropName& k, Utf8, std::string_view utf8)
            : key(k), m_value(static_cast<int64_t>(utf8.size())), m_utf8(utf8.data() ? utf8.data() : "")
        {
        }
        Attribute(const Attribute& other) : key(other.key), m_value(other.Value()) {}
        Attribute(Attribute&& other) noexcept
            : key(std::move(other.key)), m_value(std::move(other.m_value)),
              m_utf8(other.m_utf8.load(std::memory_order_relaxed))
        {
        }
        Attribute& operator=(const Attribute& other)
        {
            if (this != &other)
                *this = Attribute(other);
            return *this;
        }
        Attribute& operator=(Attribute&& other) noexcept
        {
            if (this == &other)
                return *this;
            key = std::move(other.key);
            m_value = std::move(other.m_value);
            m_utf8.store(other.m_utf8.load(std::memory_order_relaxed), std::memory_order_relaxed);
            return *this;
        }
        OCPropName key;
        const CVariant& Value() const
        {
            if (m_utf8.load(std::memory_order_acquire))
                Materialize();
            return m_value;
        }
        CVariant& MutableValue()
        {
            Value();
            return m_value;
        }
        // The string value as UTF-8 text that must outlive the attribute's node.
        void SetUtf8String(std::string_view utf8)
        {
            m_value = CVariant(static_cast<int64_t>(utf8.size()));
            m_utf8.store(utf8.data() ? utf8.data() : "", std::memory_order_relaxed);
        }

    private:
        void Materialize() const;
        // While the text is pending (m_utf8 set), the value holds its length.
        mutable CVariant m_value;
        mutable std::atomic<const char*> m_utf8{nullptr};
    };
    // The attributes as stored (GetAttributes builds a copy in the interface's form).
    const std::pmr::vector<Attribute>& Attributes() const { return m_attributes; }
    void ReserveAttributes(size_t count) { m_attributes.reserve(count); }
    void ReserveChildren(size_t count) { m_children.reserve(count); }
    void SetName(OCPropName name) { m_name = std::move(name); }
    const OCPropName& GetPropName() const { return m_name; }
    // As AddAttribute, taking both parts.
    void SetAttribute(OCPropName key, CVariant&& value);
    // The value slot of an attribute: the existing one of that name, else a new
    // empty one (`isNew`: the caller knows the node has none of that name).
    CVariant& NewAttribute(const OCPropName& key, bool isNew = false);
    // Keeps alive the text that attributes set by SetUtf8String point into.
    void KeepText(const std::shared_ptr<const void>& store)
    {
        if (store != m_memory) // a node living in the store keeps it anyway
            m_textStore = store;
    }
    // As NewAttribute, for a string value kept as its UTF-8 text (see KeepText).
    void NewStringAttribute(const OCPropName& key, std::string_view utf8, bool isNew = false);
    // For readers: appends an attribute the node does not have yet.
    template <typename T>
    void AppendNewAttribute(const OCPropName& key, T&& value)
    {
        AttributesChanged();
        m_attributes.emplace_back(key, std::in_place, std::forward<T>(value));
        AttributeAppended();
    }
    void AppendNewStringAttribute(const OCPropName& key, std::string_view utf8)
    {
        AttributesChanged();
        m_attributes.emplace_back(key, Attribute::Utf8{}, utf8);
        AttributeAppended();
    }
    // Moves attributes, text and children of `from` into this node.
    void TakeContent(OCClassProperty& from);

private:
    OCClassProperty(OCPropName name, OCClassPropertySession* session, std::pmr::memory_resource* memory);
    std::pmr::vector<Attribute>::iterator FindAttribute(std::wstring_view name);
    // Attributes of a node with more than this many are found through an
    // index, built on the first search and kept up as attributes are added.
    static constexpr size_t kIndexedAttributes = 16;
    using AttributeIndex = OCNameIndex<wchar_t>;
    const AttributeIndex& Index();
    void AttributeAppended()
    {
        if (m_index.load(std::memory_order_relaxed))
            IndexAppended();
    }
    void IndexAppended();
    void DropIndex();
    // A cleared attribute of that name: the existing one, else a new one.
    Attribute& AttributeSlot(const OCPropName& key, bool isNew);
    void AttributesChanged()
    {
        if (m_attributeList) // seldom built, so a reader appending skips the write
            m_attributeList.reset();
    }

    OCPropName m_name;
    std::pmr::vector<Attribute> m_attributes;
    // Built by the first search of a large node; readers on several threads
    // may search a loaded tree at once, so it is published atomically.
    std::atomic<AttributeIndex*> m_index{nullptr};
    std::shared_ptr<const void> m_memory; // set when the node lives in memory not its own
    std::shared_ptr<const void> m_textStore;
    // GetAttributes' view, built on demand and dropped on any change.
    std::unique_ptr<std::vector<std::pair<std::wstring, CVariant>>> m_attributeList;
    std::vector<std::unique_ptr<OCClassProperty>> m_children;
    OCClassProperty* m_parent = nullptr;
    OCClassPropertySession* m_session = nullptr;
    // Text and fork name, which few nodes have: kept apart so the many
    // others stay small.
    struct Strings {
        std::wstring text;
        std::wstring fork;
    };
    Strings& MutableStrings();
    static const std::wstring& EmptyString();
    std::unique_ptr<Strings> m_strings;
    bool m_hasText = false;
    bool m_split = false;
    bool m_populated = true;
    bool m_saveDefaults = false;
    bool m_loadDefaults = false;
};
