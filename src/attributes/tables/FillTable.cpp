#include "attributes/tables/FillTable.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillSolid.h"

#include <algorithm>
#include <cwctype>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(FillTable, CObject, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(FillTableSolid, FillTable, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_DYNAMIC(FillTableHint, CObject)

namespace {

FillTable::HintSink& BroadcastSink()
{
    static FillTable::HintSink sink;
    return sink;
}

// A stored table longer than this is damaged.
constexpr uint32_t kMaxStoredFills = 100000;

bool SameNoCase(const std::wstring& a, const std::wstring& b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

} // namespace

void FillTable::SetBroadcastSink(HintSink sink)
{
    BroadcastSink() = std::move(sink);
}

FillTable::FillTable() = default;
FillTable::~FillTable() = default;

void FillTable::EnsureLoaded()
{
    if (!m_loaded)
        LoadContents();
}

const CColour* FillTable::SolidColour(const CFill* fill)
{
    const auto* solid = dynamic_cast<const CFillSolid*>(fill);
    return solid ? &solid->GetColour() : nullptr;
}

void FillTable::SendHint(int hint, CFill* fill)
{
    if (BroadcastSink()) {
        FillTableHint object(fill, this);
        BroadcastSink()(hint, &object);
    }
}

int FillTable::GetCount()
{
    EnsureLoaded();
    return static_cast<int>(m_fills.size());
}

CFill* FillTable::GetFill(int index)
{
    EnsureLoaded();
    return index >= 0 && index < static_cast<int>(m_fills.size()) ? m_fills[size_t(index)].get() : nullptr;
}

int FillTable::Find(const CFill& fill)
{
    EnsureLoaded();
    for (size_t i = 0; i < m_fills.size(); ++i)
        if (m_fills[i]->IsEqual(fill))
            return static_cast<int>(i);
    return -1;
}

int FillTable::FindSolidColour(const CColour& colour, bool matchTint)
{
    EnsureLoaded();
    for (size_t i = 0; i < m_fills.size(); ++i) {
        const CColour* c = SolidColour(m_fills[i].get());
        if (!c || !c->IsEqual(colour, kCompareRGB))
            continue;
        // This graphics library has no spot colours: every colour is a process colour.
        if (!matchTint || c->GetTint() == colour.GetTint())
            return static_cast<int>(i);
    }
    return -1;
}

CColour* FillTable::FindColourByRGB(COLORREF rgb)
{
    EnsureLoaded();
    for (const auto& f : m_fills)
        if (const CColour* c = SolidColour(f.get()); c && c->GetRGB() == rgb)
            return const_cast<CColour*>(c);
    return nullptr;
}

int FillTable::FindColourName(const std::wstring& name)
{
    EnsureLoaded();
    for (size_t i = 0; i < m_fills.size(); ++i)
        if (const CColour* c = SolidColour(m_fills[i].get()); c && SameNoCase(c->GetColourName(), name))
            return static_cast<int>(i);
    return -1;
}

CFill* FillTable::FindFillByColour(const CColour& colour, bool matchName)
{
    const int index = FindIndexByColour(colour, matchName);
    return index >= 0 ? m_fills[size_t(index)].get() : nullptr;
}

int FillTable::FindIndexByColour(const CColour& colour, bool matchName)
{
    EnsureLoaded();
    for (size_t i = 0; i < m_fills.size(); ++i) {
        const CColour* c = SolidColour(m_fills[i].get());
        if (c && c->IsEqual(colour, kCompareRGB) && (!matchName || c->GetColourName() == colour.GetColourName()))
            return static_cast<int>(i);
    }
    return -1;
}

bool FillTable::ContainsSolidFill(const CObject* object)
{
    const auto* solid = dynamic_cast<const CFillSolid*>(object);
    return solid && FindFillByColour(solid->GetColour(), false) != nullptr;
}

void FillTable::AddUnique(const CFill& fill, bool notify)
{
    EnsureLoaded();
    if (const int equal = Find(fill); equal >= 0)
        RemoveFill(equal);
    m_fills.push_back(fill.Clone());
    if (notify)
        SendHint(kHintAdded, m_fills.back().get());
}

void FillTable::RemoveFill(int index)
{
    EnsureLoaded();
    if (index < 0 || index >= static_cast<int>(m_fills.size()))
        return;
    std::unique_ptr<CFill> removed = std::move(m_fills[size_t(index)]);
    m_fills.erase(m_fills.begin() + index);
    // Receivers may still read the fill while the hint is handled.
    SendHint(kHintRemoved, removed.get());
}

void FillTable::ReplaceFill(int index, const CFill& fill)
{
    EnsureLoaded();
    if (index < 0 || index >= static_cast<int>(m_fills.size()))
        return;
    SendHint(kHintReplacing, m_fills[size_t(index)].get());
    m_fills[size_t(index)] = fill.Clone();
    SendHint(kHintReplaced, m_fills[size_t(index)].get());
}

void FillTable::MoveFills(const std::vector<int>& indexes, int target)
{
    EnsureLoaded();
    std::vector<std::unique_ptr<CFill>> moving(indexes.size());
    for (size_t k = indexes.size(); k-- > 0;) {
        const int i = indexes[k];
        if (i < 0 || i >= static_cast<int>(m_fills.size()) || !m_fills[size_t(i)])
            continue;
        moving[k] = std::move(m_fills[size_t(i)]);
        m_fills.erase(m_fills.begin() + i);
    }
    target = std::clamp(target, 0, static_cast<int>(m_fills.size()));
    std::erase(moving, nullptr);
    m_fills.insert(m_fills.begin() + target, std::make_move_iterator(moving.begin()),
                   std::make_move_iterator(moving.end()));
}

void FillTable::Clear()
{
    if (m_loaded)
        m_fills.clear();
}

void FillTable::CopyFrom(FillTable& other)
{
    if (&other == this)
        return;
    EnsureLoaded();
    Clear();
    for (int i = 0; i < other.GetCount(); ++i)
        if (const CFill* f = other.GetFill(i))
            m_fills.push_back(f->Clone());
}

bool FillTable::IsEqual(FillTable& other)
{
    EnsureLoaded();
    if (GetCount() != other.GetCount())
        return false;
    for (int i = 0; i < GetCount(); ++i)
        if (!GetFill(i)->IsEqual(*other.GetFill(i)))
            return false;
    return true;
}

void FillTable::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        EnsureLoaded();
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_fills.size());
        for (const auto& f : m_fills)
            ar.WriteObject(f.get());
        return;
    }
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxStoredFills)
        ar.ThrowArchive(CArchiveException::genericException);
    std::vector<std::unique_ptr<CFill>> read;
    for (uint32_t i = 0; i < count; ++i) {
        std::unique_ptr<CFill> f(static_cast<CFill*>(ar.ReadNewObject(RUNTIME_CLASS(CFill))));
        if (!f)
            ar.ThrowArchive(CArchiveException::badClass);
        read.push_back(std::move(f));
    }
    m_fills = std::move(read);
    m_loaded = true;
}

bool FillTable::GetProperties(IClassProperty* node) const
{
    if (!m_loaded)
        return false;
    IClassProperty* list = node->AddProperty(L"fills");
    for (const auto& f : m_fills)
        WritePropertyObject(list, IClassProperty::ITEM_TAG, f.get(), PROP_WRITE_EMPTY);
    return true;
}

bool FillTable::SetProperties(IClassProperty* node)
{
    m_fills.clear();
    if (IClassProperty* list = node->GetChild(L"fills"))
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            CFill* fill = nullptr;
            int error = 0;
            // An item that cannot be read is skipped; the others still are.
            if (ReadPropertyObject(item, nullptr, fill, nullptr, error) && fill)
                m_fills.emplace_back(fill);
        }
    m_loaded = true;
    return true;
}
