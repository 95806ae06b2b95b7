#include "document/Guides.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/core/SpreadRect.h"
#include "document/core/AppSettingsSource.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

#include <algorithm>

VT_IMPLEMENT_SERIAL(Guides, CObject, VERSIONABLE_SCHEMA | 10)

namespace {
// A guide list is read from files: no layer holds more guides than this.
constexpr uint64_t kMaxGuides = 100000;
} // namespace

Guides::Guides(const Guides& other)
    : IPropHandler(), CObject()
{
    for (const Entry& e : other.m_entries)
        m_entries.push_back(e);
}

bool Guides::GetGuide(int index, int32_t& position) const
{
    if (index < 0 || index >= GetCount())
        return false;
    position = m_entries[index].position;
    return true;
}

bool Guides::FindGuide(int32_t position, int& index) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[i].position == position) {
            index = i;
            return true;
        }
    return false;
}

bool Guides::AddGuide(int32_t position)
{
    int existing = 0;
    if (FindGuide(position, existing))
        return true;
    m_entries.push_back({position, true});
    Invalidate(position, position);
    return true;
}

bool Guides::RemoveGuide(int index)
{
    if (index < 0 || index >= GetCount())
        return false;
    const int32_t position = m_entries[index].position;
    m_entries.erase(m_entries.begin() + index);
    Invalidate(position, position);
    return true;
}

void Guides::RemoveAll()
{
    while (!m_entries.empty())
        RemoveGuide(0);
}

bool Guides::RemoveGuideAtPosition(int32_t position)
{
    int index = 0;
    return FindGuide(position, index) && RemoveGuide(index);
}

bool Guides::MoveGuide(int index, int32_t position)
{
    if (index < 0 || index >= GetCount())
        return false;
    const int32_t old = m_entries[index].position;
    if (old != position) {
        m_entries[index].position = position;
        Invalidate(old, position);
    }
    return true;
}

bool Guides::SetGuideVisible(int32_t position, bool visible)
{
    int index = 0;
    if (!FindGuide(position, index))
        return false;
    if (m_entries[index].visible != visible) {
        m_entries[index].visible = visible;
        Invalidate(position, position);
    }
    return true;
}

bool Guides::IsGuideVisible(int32_t position) const
{
    int index = 0;
    return FindGuide(position, index) && m_entries[index].visible;
}

void Guides::InvalidateAll()
{
    for (const Entry& e : m_entries)
        Invalidate(e.position, e.position);
}

void Guides::Assign(const Guides& other)
{
    if (&other == this)
        return;
    RemoveAll();
    for (const Entry& e : other.m_entries) {
        m_entries.push_back(e);
        Invalidate(e.position, e.position);
    }
}

bool Guides::Equals(const Guides& other) const
{
    return m_vertical == other.m_vertical && m_entries == other.m_entries;
}

CRect Guides::GetGuideRectOnSpread(const Spread* spread, int32_t from, int32_t to, bool vertical)
{
    if (!spread)
        return CRect();
    const CRect extent = spread->GetExtentRect();
    const int32_t low = std::min(from, to), high = std::max(from, to);
    return vertical ? CRect(low, extent.top, high, extent.bottom) : CRect(extent.left, low, extent.right, high);
}

uint32_t Guides::GetGuideColour()
{
    return static_cast<uint32_t>(GetAppSettingInt(L"Guide Colour", static_cast<int>(kDefaultColour)));
}

void Guides::Invalidate(int32_t a, int32_t b) const
{
    Spread* spread = m_owner ? dynamic_cast<Spread*>(m_owner->GetSpread()) : nullptr;
    if (!spread)
        return;
    CRect strip = GetGuideRectOnSpread(spread, a, b, m_vertical);
    if (m_vertical) {
        strip.left -= m_margin;
        strip.right += m_margin;
    } else {
        strip.top -= m_margin;
        strip.bottom += m_margin;
    }
    if (KendrelDoc* document = spread->GetDocument()) {
        SpreadRect hint(spread, strip);
        document->OnHint(KendrelDoc::HINT_SPREAD_RECT, &hint);
    }
}

void Guides::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::SerializeAsBool(ar, m_vertical);
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_entries.size());
        for (const Entry& e : m_entries) {
            ar << e.position;
            ar << e.visible;
        }
        return;
    }
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxGuides)
        ar.ThrowArchive(CArchiveException::badIndex);
    for (uint32_t i = 0; i < count; ++i) {
        Entry e;
        ar >> e.position;
        ar >> e.visible;
        m_entries.push_back(e);
    }
}

bool Guides::GetProperties(IClassProperty* bag) const
{
    PropWriteInt(bag, L"IsVert", m_vertical ? 1 : 0, 0);
    if (m_entries.empty() && !bag->GetSaveDefaults())
        return true;
    IClassProperty* list = bag->AddProperty(L"Guides");
    for (const Entry& e : m_entries) {
        IClassProperty* item = list->AddProperty(IClassProperty::ITEM_TAG);
        PropWriteInt(item, L"Guide", e.position, 0);
        PropWriteInt(item, L"Visible", e.visible ? 1 : 0, 1);
    }
    return true;
}

bool Guides::SetProperties(IClassProperty* bag)
{
    int32_t vertical = m_vertical ? 1 : 0;
    PropReadInt(bag, L"IsVert", vertical, 0);
    m_vertical = vertical != 0;
    if (IClassProperty* list = bag->GetChild(L"Guides"))
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            int32_t position = 0, visible = 1;
            PropReadInt(item, L"Guide", position, 0);
            PropReadInt(item, L"Visible", visible, 1);
            m_entries.push_back({position, visible != 0});
        }
    return true;
}
