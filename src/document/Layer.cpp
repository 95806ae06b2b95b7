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

Layer::Layer()
    : m_info(std::make_shared<LayerInfo>())
{
}

Layer::Layer(std::shared_ptr<LayerInfo> info, int pageSlots)
    : m_info(info ? std::move(info) : std::make_shared<LayerInfo>()),
      m_pageItems(static_cast<size_t>(std::max(pageSlots, 0)), nullptr)
{
}

Layer::Layer(const Layer& other)
    : DrawObject(other), m_info(other.m_info), m_masterPageIndex(other.m_masterPageIndex),
      m_pageItems(other.m_pageItems)
{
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
    if (spread && slot < spread->GetPageCount())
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
        return;
    }
    auto* info = static_cast<LayerInfo*>(ar.ReadObject(RUNTIME_CLASS(LayerInfo)));
    if (!info) {
        m_info = std::make_shared<LayerInfo>();
        return;
    }
    // A record read before belongs to a sister layer: share its owner.
    std::shared_ptr<LayerInfo> shared = info->weak_from_this().lock();
    m_info = shared ? std::move(shared) : std::shared_ptr<LayerInfo>(info);
}

bool Layer::GetProperties(IClassProperty* bag) const
{
    if (m_info)
        PutChildProperties(bag, L"Info", *m_info);
    return DrawObject::GetProperties(bag);
}

bool Layer::SetProperties(IClassProperty* bag)
{
    if (!DrawObject::SetProperties(bag))
        return false;
    auto info = std::make_shared<LayerInfo>();
    GetChildProperties(bag, L"Info", *info);
    m_info = std::move(info);
    UpdateFixedPorts();
    Invalidate(kInvalidateDelay);
    return true;
}
