#include "document/Layer.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "visitors/VisitorObject.h"

#include <algorithm>

// Versionable: records written under the earlier class schema 1 still load.
VT_IMPLEMENT_SERIAL(Layer, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
// Master lists are read from files: no spread has more pages than this.
constexpr uint32_t kMaxPageSlots = 1000000;
} // namespace

Layer::Layer()
    : m_info(std::make_shared<LayerInfo>())
{
    InitGuides();
}

Layer::Layer(std::shared_ptr<LayerInfo> info, int pageSlots)
    : m_info(info ? std::move(info) : std::make_shared<LayerInfo>()),
      m_pageItems(static_cast<size_t>(std::max(pageSlots, 0)), nullptr)
{
    InitGuides();
}

Layer::Layer(const Layer& other)
    : DrawObject(other), m_info(other.m_info), m_horizontalGuides(other.m_horizontalGuides),
      m_verticalGuides(other.m_verticalGuides), m_masterPageIndex(other.m_masterPageIndex),
      m_pageItems(other.m_pageItems)
{
    InitGuides();
}

void Layer::InitGuides()
{
    m_horizontalGuides.SetOwner(this);
    m_horizontalGuides.SetVertical(false);
    m_verticalGuides.SetOwner(this);
    m_verticalGuides.SetVertical(true);
}

void Layer::SetGuideMargin(int32_t margin)
{
    m_horizontalGuides.SetMargin(margin);
    m_verticalGuides.SetMargin(margin);
}

void Layer::RemoveAllGuides()
{
    m_horizontalGuides.RemoveAll();
    m_verticalGuides.RemoveAll();
}

void Layer::InvalidateAllGuides()
{
    m_horizontalGuides.InvalidateAll();
    m_verticalGuides.InvalidateAll();
}

bool Layer::GetGuidesOnPage(int pageIndex, bool vertical, int& first, int& count) const
{
    first = 0;
    count = 0;
    auto* spread = DynamicDowncast<Spread>(static_cast<CObject*>(GetParent()));
    if (!spread || pageIndex < 0 || pageIndex >= spread->GetPageCount())
        return false;
    const Guides& guides = GetGuides(vertical);
    if (spread->GetPageCount() == 1) {
        count = guides.GetCount();
        return count > 0;
    }
    const CRect page = spread->GetPageRect(pageIndex);
    const int32_t low = vertical ? page.left : page.top;
    const int32_t high = vertical ? page.right : page.bottom;
    for (const Guides::Entry& e : guides.GetEntries()) {
        if (e.position < low && count == 0)
            ++first;
        else if (e.position > high)
            break;
        else
            ++count;
    }
    return count > 0;
}

int Layer::GetMasterPageIndex()
{
    Spread* master = GetPageItem(0);
    KendrelDoc* document = master ? GetDocument() : nullptr;
    const int index = document ? document->IndexOfMasterSpread(master) : -1;
    return index >= 0 ? index : m_masterPageIndex;
}

Spread* Layer::GetPageItem(int slot) const
{
    return slot >= 0 && slot < GetPageSlotCount() ? m_pageItems[slot] : nullptr;
}

void Layer::SetPageItem(int slot, Spread* master)
{
    if (slot < 0 || slot >= GetPageSlotCount())
        return;
    m_pageItems[slot] = master;
    auto* spread = DynamicDowncast<Spread>(static_cast<CObject*>(GetParent()));
    if (!spread || slot >= spread->GetPageCount())
        return;
    // The page shows the first master its layers give it: clearing one
    // layer's slot leaves another layer's master in place.
    for (Layer* l = spread->GetFirstLayer(); l && !master; l = spread->GetNextLayer(l))
        master = l->GetPageItem(slot);
    spread->GetPage(slot)->SetMasterSpread(master);
}

bool Layer::HasPageItems() const
{
    return std::any_of(m_pageItems.begin(), m_pageItems.end(), [](Spread* s) { return s != nullptr; });
}

void Layer::InsertPageSlot(int position)
{
    if (position < 0 || position > GetPageSlotCount())
        position = GetPageSlotCount();
    m_pageItems.insert(m_pageItems.begin() + position, nullptr);
}

void Layer::RemovePageSlot(int position)
{
    if (position >= 0 && position < GetPageSlotCount())
        m_pageItems.erase(m_pageItems.begin() + position);
}

void Layer::CopyFrom(const DrawObject& source)
{
    DrawObject::CopyFrom(source);
    if (const auto* layer = DynamicDowncast<Layer>(&source))
        m_info = layer->m_info; // sisters share one record
}

bool Layer::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const Layer&>(other); // same class, checked above
    if (m_info != o.m_info && (!m_info || !o.m_info || !(*m_info == *o.m_info)))
        return false;
    if (!m_horizontalGuides.Equals(o.m_horizontalGuides) || !m_verticalGuides.Equals(o.m_verticalGuides))
        return false;
    return std::equal(m_pageItems.begin(), m_pageItems.end(), o.m_pageItems.begin(), o.m_pageItems.end(),
                      [flags](const Spread* a, const Spread* b) { return a == b || (a && b && a->IsSameAs(*b, flags)); });
}

int Layer::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitLayer(this) : WALK_STOP;
}

void Layer::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteObject(m_info.get());
        m_horizontalGuides.Serialize(ar);
        m_verticalGuides.Serialize(ar);
        ar << static_cast<uint32_t>(m_pageItems.size());
        for (Spread* master : m_pageItems)
            ar.WriteObject(ar.IsObjectMapped(master) ? master : nullptr);
        return;
    }
    auto* info = static_cast<LayerInfo*>(ar.ReadObject(RUNTIME_CLASS(LayerInfo)));
    if (!info) {
        m_info = std::make_shared<LayerInfo>();
    } else {
        // A record read before belongs to a sister layer: share its owner.
        std::shared_ptr<LayerInfo> shared = info->weak_from_this().lock();
        m_info = shared ? std::move(shared) : std::shared_ptr<LayerInfo>(info);
    }
    if (schema < 2)
        return;
    m_horizontalGuides.Serialize(ar);
    m_verticalGuides.Serialize(ar);
    InitGuides();
    uint32_t count = 0;
    ar >> count;
    if (count > kMaxPageSlots)
        ar.ThrowArchive(CArchiveException::badIndex);
    m_pageItems.assign(count, nullptr);
    for (uint32_t i = 0; i < count; ++i)
        m_pageItems[i] = static_cast<Spread*>(ar.ReadReference(RUNTIME_CLASS(Spread)));
}

bool Layer::GetProperties(IClassProperty* bag) const
{
    if (m_info)
        PutChildProperties(bag, L"Info", *m_info);
    PutChildProperties(bag, L"HorizontalGuides", m_horizontalGuides);
    PutChildProperties(bag, L"VerticalGuides", m_verticalGuides);
    if (!m_pageItems.empty() || bag->GetSaveDefaults()) {
        IClassProperty* list = bag->AddProperty(L"MasterSpreads");
        for (Spread* master : m_pageItems)
            WritePropertyReference(list->AddProperty(IClassProperty::ITEM_TAG), master);
    }
    return DrawObject::GetProperties(bag);
}

bool Layer::SetProperties(IClassProperty* bag)
{
    if (!DrawObject::SetProperties(bag))
        return false;
    auto info = std::make_shared<LayerInfo>();
    GetChildProperties(bag, L"Info", *info);
    m_info = std::move(info);
    GetChildProperties(bag, L"HorizontalGuides", m_horizontalGuides);
    GetChildProperties(bag, L"VerticalGuides", m_verticalGuides);
    InitGuides();
    if (IClassProperty* list = bag->GetChild(L"MasterSpreads")) {
        m_pageItems.clear();
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG))
            m_pageItems.push_back(ReadPropertyReference<Spread>(item));
    }
    UpdateFixedPorts();
    Invalidate(kInvalidateDelay);
    return true;
}
