#include "attributes/ColourSchemeTable.h"

#include "attributes/ColourSchemeHint.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/hints/UpdateHint.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCStringConv.h"

VT_IMPLEMENT_SERIAL(ColourSchemeTable, CObject, VERSIONABLE_SCHEMA | 0)

void ColourSchemeTable::EnsureLoaded()
{
    if (!m_loaded)
        LoadContents();
}

int ColourSchemeTable::GetCount()
{
    EnsureLoaded();
    return static_cast<int>(m_schemes.size());
}

ColourScheme* ColourSchemeTable::GetAt(int index)
{
    EnsureLoaded();
    return m_schemes.at(static_cast<size_t>(index)).get();
}

int ColourSchemeTable::FindByName(const std::wstring& name)
{
    EnsureLoaded();
    for (size_t i = 0; i < m_schemes.size(); ++i)
        if (m_schemes[i] && OCAsciiEqualNoCase(m_schemes[i]->GetName(), name))
            return static_cast<int>(i);
    return -1;
}

ColourScheme* ColourSchemeTable::GetByName(const std::wstring& name)
{
    const int index = FindByName(name);
    return index >= 0 ? m_schemes[static_cast<size_t>(index)].get() : nullptr;
}

void ColourSchemeTable::Append(const ColourScheme& scheme)
{
    InsertAt(GetCount(), scheme);
}

void ColourSchemeTable::InsertAt(int index, const ColourScheme& scheme)
{
    EnsureLoaded();
    Kernel::CPtr<ColourScheme> copy = scheme.Clone();
    m_schemes.insert(m_schemes.begin() + index, copy);
    Announce(ColourSchemeHint::kInserted, index, copy.get());
}

void ColourSchemeTable::RemoveAt(int index)
{
    EnsureLoaded();
    // Kept for the hint's time: listeners may still look at it.
    Kernel::CPtr<ColourScheme> removed = m_schemes.at(static_cast<size_t>(index));
    m_schemes.erase(m_schemes.begin() + index);
    Announce(ColourSchemeHint::kRemoved, index, removed.get());
}

void ColourSchemeTable::CopyFrom(ColourSchemeTable& other)
{
    EnsureLoaded();
    Clear();
    const int count = other.GetCount();
    for (int i = 0; i < count; ++i) {
        ColourScheme* scheme = other.GetAt(i);
        m_schemes.push_back(scheme ? scheme->Clone() : nullptr);
    }
}

void ColourSchemeTable::Clear()
{
    if (m_loaded)
        m_schemes.clear();
}

void ColourSchemeTable::Announce(int kind, int index, ColourScheme* scheme)
{
    ColourSchemeHint hint(scheme, kind, index);
    BroadcastUpdateHint(nullptr, kHint, &hint);
}

void ColourSchemeTable::Serialize(CArchive& ar)
{
    int schema = 0;
    if (ar.IsStoring()) {
        EnsureLoaded();
        OCFF::SerializeSchema(ar, schema);
        ar << static_cast<int32_t>(m_schemes.size());
        for (const auto& scheme : m_schemes)
            ar.WriteObject(scheme.get());
        return;
    }
    OCFF::SerializeSchema(ar, schema);
    int32_t count = 0;
    ar >> count;
    // Every entry takes a byte at least: a damaged count runs out of record
    // before it can ask for memory.
    if (count < 0 || static_cast<uint64_t>(count) > ar.GetRemaining())
        ar.ThrowArchive(CArchiveException::endOfFile);
    std::vector<Kernel::CPtr<ColourScheme>> read;
    for (int32_t i = 0; i < count; ++i)
        read.emplace_back(static_cast<ColourScheme*>(ar.ReadObject(ColourScheme::GetThisClass())));
    m_schemes = std::move(read);
    m_loaded = true;
}

bool ColourSchemeTable::GetProperties(IClassProperty* bag) const
{
    if (!m_loaded)
        return false;
    std::vector<const IPropHandler*> items;
    for (const auto& scheme : m_schemes)
        items.push_back(scheme.get());
    WritePropertyObjectList(bag, L"Schemes", items.begin(), items.end());
    return true;
}

bool ColourSchemeTable::SetProperties(IClassProperty* bag)
{
    IClassProperty* list = bag->GetChild(L"Schemes");
    if (list || bag->GetLoadDefaults())
        m_schemes.clear();
    if (list) {
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            ColourScheme* scheme = nullptr;
            int error = 0;
            // A scheme that cannot be read stays as an empty slot.
            if (item->HoldsObject())
                ReadPropertyObject(item, nullptr, scheme, nullptr, error);
            m_schemes.push_back(Kernel::CPtr<ColourScheme>(scheme));
        }
    }
    m_loaded = true;
    return true;
}
