#include "document/Spread.h"

#include "document/Layer.h"
#include "document/Page.h"
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/classlib/CArchive.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <stdexcept>

// Versionable: records written under the earlier class schema 1 still load.
VT_IMPLEMENT_SERIAL(Spread, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kAssetPackWorkDocument = 7;
}

Spread::Spread()
{
    AppendChild(new Layer(std::make_shared<LayerInfo>(L"Layer 1")));
}

Spread::Spread(KendrelDoc* document, int index)
    : Spread()
{
    m_index = index;
    SetDocument(document);
}

Spread::Spread(const Spread& other)
    : DrawObject(other), ISpread()
{
    m_pages.reserve(other.m_pages.size());
    for (const auto& page : other.m_pages)
        m_pages.push_back(std::make_unique<Page>(*page));
}

Spread::~Spread()
{
    if (m_document)
        m_document->OnHint(KendrelDoc::HINT_SPREAD_REMOVING, this);
    SetDocument(nullptr);
}

void Spread::SetDocument(KendrelDoc* document)
{
    if (document == m_document)
        return;
    if (m_document)
        m_document->RemoveTreeRoot(this);
    m_document = document;
    if (m_document)
        m_document->AddTreeRoot(this);
}

void Spread::LeaveDocument()
{
    NotifyLeavingDocument();
    SetDocument(nullptr);
}

void Spread::AppendChild(Tree* node)
{
    Layer* top = GetTopLayer();
    if (top && !DynamicDowncast<Layer>(static_cast<CObject*>(node)))
        top->AppendChild(node);
    else
        DrawObject::AppendChild(node);
}

void Spread::PrependChild(Tree* node)
{
    Layer* top = GetTopLayer();
    if (top && !DynamicDowncast<Layer>(static_cast<CObject*>(node)))
        top->PrependChild(node);
    else
        DrawObject::PrependChild(node);
}

bool Spread::IsMasterSpread() const
{
    return m_document && m_document->IndexOfMasterSpread(this) >= 0;
}

bool Spread::IsDocumentPasteboard() const
{
    return m_document && m_document->GetTypedSpread(KendrelDoc::TYPED_PASTEBOARD, false) == this;
}

int Spread::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitSpread(this) : WALK_STOP;
}

bool Spread::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!DrawObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const Spread&>(other); // same class, checked above
    return std::equal(m_pages.begin(), m_pages.end(), o.m_pages.begin(), o.m_pages.end(),
                      [](const auto& a, const auto& b) { return a->IsSameAs(*b); });
}

void Spread::Serialize(CArchive& ar)
{
    if (ar.IsLoading())
        RemoveAllLayers();
    DrawObject::Serialize(ar);
}

bool Spread::GetProperties(IClassProperty* bag) const
{
    if (!DrawObject::GetProperties(bag))
        return false;
    std::vector<const Page*> pages;
    pages.reserve(m_pages.size());
    for (const auto& page : m_pages)
        pages.push_back(page.get());
    WritePropertyObjectList(bag, L"Pages", pages.begin(), pages.end());
    return true;
}

bool Spread::SetProperties(IClassProperty* bag)
{
    RemoveAllLayers();
    if (!DrawObject::SetProperties(bag))
        return false;
    ReadPages(bag);
    return true;
}

void Spread::ReadPages(IClassProperty* bag)
{
    if (IClassProperty* list = bag->GetChild(L"Pages")) {
        std::vector<std::unique_ptr<Page>> read;
        size_t position = 0;
        for (IClassProperty* item : list->GetChildren(IClassProperty::ITEM_TAG)) {
            auto page = std::make_unique<Page>();
            if (item->HoldsObject() && item->ReadExistingObject(page.get(), "Page"))
                read.push_back(std::move(page));
            else if (position < m_pages.size()) // an unreadable entry keeps the page there
                read.push_back(std::move(m_pages[position]));
            ++position;
        }
        m_pages = std::move(read);
    }
    if (m_pages.empty())
        m_pages.push_back(std::make_unique<Page>());
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        while (l->GetPageSlotCount() < GetPageCount())
            l->InsertPageSlot(-1);
}

void Spread::RemoveAllLayers()
{
    if (m_document)
        m_document->OnHint(KendrelDoc::HINT_SPREAD_REMOVING, this);
    while (Tree* child = GetFirstChild())
        Tree::RemoveFromTree(child);
}

Layer* Spread::GetFirstLayer() const
{
    return DynamicDowncast<Layer>(static_cast<CObject*>(GetFirstChild()));
}

Layer* Spread::GetNextLayer(const Layer* layer) const
{
    if (!layer)
        return GetFirstLayer();
    return DynamicDowncast<Layer>(static_cast<CObject*>(layer->GetNextSibling()));
}

Layer* Spread::GetTopLayer() const
{
    return DynamicDowncast<Layer>(static_cast<CObject*>(GetLastChild()));
}

Layer* Spread::GetLayer(int index) const
{
    Layer* layer = index < 0 ? nullptr : GetFirstLayer();
    for (; layer && index > 0; --index)
        layer = GetNextLayer(layer);
    return layer;
}

int Spread::GetLayerCount(bool excludeMasterLayers) const
{
    int count = 0;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        if (!excludeMasterLayers || !l->HasPageItems())
            ++count;
    return count;
}

Layer* Spread::GetPrimaryLayer() const
{
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        if (l->GetInfo() && l->GetInfo()->IsPrimary())
            return l;
    return nullptr;
}

void Spread::MergeLayersIntoPrimary()
{
    if (IsMasterSpread())
        return;
    std::vector<Layer*> plain;
    Layer* primary = nullptr;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l)) {
        if (l->HasPageItems())
            continue;
        plain.push_back(l);
        if (l->GetInfo() && l->GetInfo()->IsPrimary())
            primary = l;
    }
    if (plain.size() < 2 || !primary)
        return;
    std::vector<Tree*> below;
    bool pastPrimary = false;
    for (Layer* l : plain) {
        if (l == primary) {
            pastPrimary = true;
            continue;
        }
        std::vector<Tree*> objects;
        for (Tree* c = l->GetFirstChild(); c; c = c->GetNextSibling())
            objects.push_back(c);
        if (pastPrimary)
            for (Tree* o : objects)
                primary->AppendChild(o);
        else
            below.insert(below.end(), objects.begin(), objects.end());
    }
    for (auto it = below.rbegin(); it != below.rend(); ++it)
        primary->PrependChild(*it);
    for (Layer* l : plain)
        if (l != primary)
            Tree::RemoveFromTree(l);
}

void Spread::OnLoaded()
{
    MergeLayersIntoPrimary();
}

Layer* Spread::FindLayerByName(const std::wstring& name) const
{
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        if (l->GetInfo() && l->GetInfo()->GetName() == name)
            return l;
    return nullptr;
}

Layer* Spread::FindLayerByInfo(const LayerInfo* info) const
{
    if (!info)
        return nullptr;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        if (l->GetInfo() && (l->GetInfo().get() == info || *l->GetInfo() == *info))
            return l;
    return nullptr;
}

std::wstring Spread::MakeUniqueLayerName(bool masterKind) const
{
    const std::wstring stem = masterKind ? L"Master Layer " : L"Layer ";
    for (int n = 1;; ++n) {
        std::wstring name = stem + std::to_wstring(n);
        if (!FindLayerByName(name))
            return name;
    }
}

bool Spread::IsEmpty() const
{
    // A layer is empty when it holds nothing but empty layers.
    struct Walk {
        static bool Empty(const Tree* node)
        {
            for (const Tree* c = node->GetFirstChild(); c; c = c->GetNextSibling())
                if (!DynamicDowncast<Layer>(static_cast<const CObject*>(c)) || !Empty(c))
                    return false;
            return true;
        }
    };
    return Walk::Empty(this);
}

Spread* Spread::GetFirstPageMaster() const
{
    if (IsDocumentPasteboard())
        return nullptr;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        if (Spread* master = l->GetPageItem(0))
            return master;
    return nullptr;
}

Spread* Spread::GetFirstPageMasterBelowPrimary() const
{
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l)) {
        if (l->GetInfo() && l->GetInfo()->IsPrimary())
            return nullptr;
        if (Spread* master = l->GetPageItem(0))
            return master;
    }
    return nullptr;
}

bool Spread::UsesMasterSpread(const Spread* master) const
{
    if (master && !master->IsMasterSpread())
        return false;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        for (int i = 0; i < l->GetPageSlotCount(); ++i)
            if (Spread* used = l->GetPageItem(i); used && (!master || used == master))
                return true;
    return false;
}

Layer* Spread::FindLayerWithMaster(const Spread* master, int pagePosition) const
{
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        if (master && l->GetPageItem(pagePosition) == master)
            return l;
    return nullptr;
}

std::vector<Spread*> Spread::CollectFreeMasters(int pagePosition) const
{
    std::vector<Spread*> free;
    if (!m_document)
        return free;
    for (int m = 0; m < m_document->GetMasterSpreadCount(); ++m) {
        Spread* master = m_document->GetMasterSpread(m);
        bool used = false;
        for (Layer* l = GetFirstLayer(); l && !used; l = GetNextLayer(l))
            for (int i = 0; i < l->GetPageSlotCount() && !used; ++i)
                used = (pagePosition < 0 || i == pagePosition) && l->GetPageItem(i) == master;
        if (master && !used)
            free.push_back(master);
    }
    return free;
}

Spread* Spread::FindFirstFreeMaster(int pagePosition) const
{
    const std::vector<Spread*> free = CollectFreeMasters(pagePosition);
    return free.empty() ? nullptr : free.front();
}

Page* Spread::GetPage(int position) const
{
    if (position < 0 || position >= GetPageCount())
        throw std::invalid_argument("Spread::GetPage: no page at that position");
    return m_pages[position].get();
}

int Spread::IndexOfPage(const Page* page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[i].get() == page)
            return i;
    return -1;
}

Page* Spread::InsertPage(std::unique_ptr<Page> page, Spread* master, int position)
{
    if (position < -1 || position > GetPageCount())
        throw std::invalid_argument("Spread::InsertPage: position out of range");
    if (!page)
        page = std::make_unique<Page>();
    const int at = position < 0 ? GetPageCount() : position;
    Page* inserted = page.get();
    m_pages.insert(m_pages.begin() + at, std::move(page));

    Layer* masterLayer = nullptr;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l)) {
        if (!masterLayer && l->HasPageItems())
            masterLayer = l;
        l->InsertPageSlot(at);
    }
    if (master) {
        if (!masterLayer) {
            masterLayer = new Layer(std::make_shared<LayerInfo>(LayerInfo::MakeMaster()), GetPageCount());
            if (Layer* bottom = GetFirstLayer())
                bottom->InsertBefore(masterLayer);
            else
                AppendChild(masterLayer);
        }
        masterLayer->SetPageItem(at, master);
    }
    InvalidateBounds();
    return inserted;
}

std::unique_ptr<Page> Spread::RemovePage(int position)
{
    if (position < 0 || position >= GetPageCount())
        throw std::invalid_argument("Spread::RemovePage: no page at that position");
    std::unique_ptr<Page> page = std::move(m_pages[position]);
    m_pages.erase(m_pages.begin() + position);
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l))
        l->RemovePageSlot(position);
    InvalidateBounds();
    return page;
}

int Spread::SetPageNumbering(int spreadValue, int pageValue, bool fixed)
{
    const bool workDocument = m_document && m_document->GetDocumentKind() == kAssetPackWorkDocument;
    m_pageNumberSpread = workDocument ? 0 : spreadValue;
    m_pageNumberFixed = fixed;
    m_pageNumberPage = pageValue;
    return pageValue;
}

void Spread::GetPageNumbering(int& spreadValue, int& pageValue, bool& fixed) const
{
    spreadValue = m_pageNumberSpread;
    pageValue = m_pageNumberPage;
    fixed = m_pageNumberFixed;
}

int Spread::GetPageNumberIndex() const
{
    if (m_pageNumberFixed)
        return m_pageNumberSpread;
    if (IsMasterSpread() || IsDocumentPasteboard())
        return -1;
    return m_index;
}

int Spread::GetFirstPageNumber() const
{
    if (!m_document)
        return -1;
    if (m_document->GetDocumentKind() == kAssetPackWorkDocument)
        return 0;
    const IDocModel* model = m_document->GetDocModel();
    return model ? model->GetFirstPageNumber(this) : -1;
}

int Spread::CountObjects() const
{
    int count = 0;
    std::vector<const Tree*> pending{this};
    while (!pending.empty()) {
        const Tree* node = pending.back();
        pending.pop_back();
        for (const Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
            const auto* object = dynamic_cast<const DrawObject*>(child);
            if (object && !object->IsSpreadOrLayer())
                ++count;
            pending.push_back(child);
        }
    }
    return count;
}
