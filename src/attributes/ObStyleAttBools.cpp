#include "attributes/ObStyleAttBools.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <algorithm>
#include <sstream>

VT_IMPLEMENT_SERIAL(ObStyleAttBools, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Filter-effect component 750 was split into 782 and 783 after version 1.
constexpr uint32_t kSplitComponent = 750;
constexpr uint32_t kBoolSplitInto[] = {782, 783};

} // namespace

bool ObStyleAttBools::Equals(const ObStyleAttBools& other) const
{
    // Both ways, so that a list holding an id twice is not equal to one
    // holding a different id.
    auto containsAll = [](const std::vector<uint32_t>& ids, const ObStyleAttBools& set) {
        return std::all_of(ids.begin(), ids.end(), [&](uint32_t id) { return set.Contains(id); });
    };
    return m_ids.size() == other.m_ids.size() && containsAll(m_ids, other) && containsAll(other.m_ids, *this);
}

void ObStyleAttBools::Add(uint32_t id)
{
    if (!Contains(id))
        m_ids.push_back(id);
}

void ObStyleAttBools::Remove(uint32_t id)
{
    auto it = std::find(m_ids.begin(), m_ids.end(), id);
    if (it != m_ids.end())
        m_ids.erase(it);
}

bool ObStyleAttBools::Contains(uint32_t id) const
{
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

void ObStyleAttBools::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_ids.size());
        for (uint32_t id : m_ids)
            ar << id;
        return;
    }
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    uint32_t count = 0;
    ar >> count;
    if (uint64_t(count) * sizeof(uint32_t) > ar.GetRemaining())
        ar.ThrowArchive(CArchiveException::endOfFile);
    m_ids.resize(count);
    for (uint32_t& id : m_ids)
        ar >> id;
    if (schema == 1 && Contains(kSplitComponent)) {
        for (uint32_t id : kBoolSplitInto)
            Append(id);
    }
}

// "AttBools2": the ids in list order as decimal numbers separated by spaces.
bool ObStyleAttBools::GetProperties(IClassProperty* bag) const
{
    std::wstring text;
    for (uint32_t id : m_ids) {
        if (!text.empty())
            text += L' ';
        text += std::to_wstring(id);
    }
    if (!text.empty() || bag->GetSaveDefaults())
        bag->AddAttribute(L"AttBools2", CVariant(text));
    return true;
}

bool ObStyleAttBools::SetProperties(IClassProperty* bag)
{
    if (IClassProperty* old = bag->GetChild(L"AttBools")) {
        m_ids.clear();
        for (IClassProperty* item : old->GetChildren(IClassProperty::ITEM_TAG)) {
            uint32_t id = 0;
            if (ReadPropertyInt(item, IClassProperty::VALUE_TAG, id))
                m_ids.push_back(id);
        }
        return true;
    }
    if (bag->GetLoadDefaults())
        SetDefaults();
    std::wstring text;
    if (PropReadStringOrEmpty(bag, L"AttBools2", text)) {
        std::wistringstream in(text);
        uint32_t id = 0;
        while (in >> id)
            Append(id);
    }
    return true;
}
