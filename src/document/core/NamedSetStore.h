#pragma once
// Named sets of settings a site keeps so they can be applied again later:
// an ordered list of entries, each a name and an owned payload of the
// store's kind. A name occurs at most once (adding replaces and moves it to
// the end). Stored as "Entries", one object item per entry; the archive form
// writes nothing.
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

// One named set. `Payload` is read and written with its class name under
// the entry class's payload key.
template <class Payload>
class NamedSetEntry : public CObject, public virtual IPropHandler {
public:
    const std::wstring& GetName() const { return m_name; }
    void SetName(std::wstring name) { m_name = std::move(name); }
    Payload* GetPayload() const { return m_payload.get(); }
    void SetPayload(std::unique_ptr<Payload> payload) { m_payload = std::move(payload); }

    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override
    {
        PropWriteString(bag, L"Name", m_name);
        WritePropertyObject(bag, PayloadKey(), m_payload.get());
        return true;
    }
    bool SetProperties(IClassProperty* bag) override
    {
        PropReadStringOrEmpty(bag, L"Name", m_name);
        m_payload.reset();
        if (PropHoldsObject(bag->GetChild(PayloadKey()))) {
            Payload* read = nullptr;
            int error = 0;
            if (ReadPropertyObject(bag, PayloadKey(), read, nullptr, error))
                m_payload.reset(read);
        }
        return true;
    }

protected:
    virtual const wchar_t* PayloadKey() const = 0;

private:
    std::wstring m_name;
    std::unique_ptr<Payload> m_payload;
};

template <class Entry, class Payload>
class NamedSetStore : public CObject, public virtual IPropHandler {
public:
    NamedSetStore() = default;
    NamedSetStore(const NamedSetStore&) = delete;
    NamedSetStore& operator=(const NamedSetStore&) = delete;
    ~NamedSetStore() override { Clear(); }

    // The payload of the entry of that name itself, or null.
    Payload* Find(const std::wstring& name) const
    {
        for (Entry* entry : m_entries)
            if (entry->GetName() == name)
                return entry->GetPayload();
        return nullptr;
    }
    void Remove(const std::wstring& name)
    {
        auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](Entry* e) { return e->GetName() == name; });
        if (it == m_entries.end())
            return;
        delete *it;
        m_entries.erase(it);
    }
    // Keeps a copy of the payload under the name, last in the list.
    void Add(const std::wstring& name, const Payload& payload)
    {
        Remove(name);
        auto* entry = new Entry;
        entry->SetName(name);
        entry->SetPayload(CopyPayload(payload));
        m_entries.push_back(entry);
    }
    std::vector<std::wstring> GetNames() const
    {
        std::vector<std::wstring> names;
        for (const Entry* entry : m_entries)
            names.push_back(entry->GetName());
        return names;
    }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const Entry* GetEntry(int index) const { return m_entries.at(static_cast<size_t>(index)); }

    void Serialize(CArchive&) override {}
    bool GetProperties(IClassProperty* bag) const override
    {
        WritePropertyObjectList(bag, L"Entries", m_entries.begin(), m_entries.end());
        return true;
    }
    // An item that is no entry of the store's class is skipped and makes
    // the answer false.
    bool SetProperties(IClassProperty* bag) override
    {
        if (!bag->GetChild(L"Entries") && !bag->GetLoadDefaults())
            return true;
        std::vector<Entry*> read;
        const bool all = ReadPropertyObjectList(bag, L"Entries", read);
        Clear();
        for (Entry* entry : read)
            if (entry)
                m_entries.push_back(entry);
        return all && m_entries.size() == read.size();
    }

protected:
    virtual std::unique_ptr<Payload> CopyPayload(const Payload& payload) const = 0;

private:
    void Clear()
    {
        for (Entry* entry : m_entries)
            delete entry;
        m_entries.clear();
    }

    std::vector<Entry*> m_entries;
};
