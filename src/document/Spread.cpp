#include "document/Spread.h"

#include "attributes/WebPageProperties.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "objects/CPageHint.h"
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "visitors/VisitorObject.h"

#include <algorithm>
#include <random>
#include <stdexcept>

// Versionable: records written under the earlier class schema 1 still load.
VT_IMPLEMENT_SERIAL(Spread, DrawObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kAssetPackWorkDocument = 7;
// Page lists are read from files: no spread has more pages than this.
constexpr uint64_t kMaxPages = 1000000;

std::array<uint64_t, 2> NewIdentifier()
{
    static thread_local std::mt19937_64 generator{std::random_device{}()};
    return {generator(), generator()};
}
} // namespace

Spread::Spread()
    : m_webPageProperties(std::make_unique<WebPageProperties>()), m_identifier(NewIdentifier())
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
    : DrawObject(other), ISpread(),
      m_webPageProperties(std::make_unique<WebPageProperties>(*other.m_webPageProperties)),
      m_includeByDefault(other.m_includeByDefault), m_identifier(NewIdentifier()),
      m_masterSpreadName(other.m_masterSpreadName)
{
    m_pages.reserve(other.m_pages.size());
    for (const auto& page : other.m_pages)
        m_pages.push_back(std::make_unique<Page>(*page));
    for (const auto& hint : other.m_pageHints) {
        m_pageHints.push_back(hint->Clone(false));
        m_pageHints.back()->SetSpread(this);
    }
}

Spread::~Spread()
{
    if (m_document && !m_suppressRemovalHint)
        m_document->OnHint(KendrelDoc::HINT_SPREAD_REMOVING, this);
    SetDocument(nullptr);
}

void Spread::ResetEffects(bool rearm)
{
    // Depth first over the whole tree: every object drops its effect picture;
    // re-armed, each is due again now.
    std::vector<DrawObject*> stack{this};
    while (!stack.empty()) {
        DrawObject* object = stack.back();
        stack.pop_back();
        if (rearm)
            object->ScheduleEffectUpdate(0, true);
        else
            object->InvalidateEffectBitmap(true);
        for (Tree* c = object->GetFirstChild(); c; c = c->GetNextSibling())
            if (DrawObject* d = AsDrawObject(c))
                stack.push_back(d);
    }
}

std::wstring Spread::GetSitePageFileName() const
{
    return m_webPageProperties->GetFileName();
}

void Spread::SetSitePageFileName(const std::wstring& name)
{
    m_webPageProperties->SetFileName(name);
}

std::wstring Spread::GetSitePageTitle() const
{
    return m_webPageProperties->GetTitleText();
}

void Spread::SetSitePageTitle(const std::wstring& title)
{
    m_webPageProperties->SetTitleText(title);
}

std::wstring Spread::GetSitePageName() const
{
    return m_webPageProperties->GetPageName();
}

void Spread::SetSitePageName(const std::wstring& name)
{
    m_webPageProperties->SetPageName(name);
}

void Spread::SetWebPageProperties(const WebPageProperties* properties)
{
    if (properties && properties != m_webPageProperties.get())
        m_webPageProperties = std::make_unique<WebPageProperties>(*properties);
}

CRect Spread::GetExtentRect() const
{
    CRect r = GetPagesRect();
    if (r.IsRectEmpty())
        r = CRect(0, 0, 1000, 1000);
    const int32_t w = r.Width(), h = r.Height();
    r.InflateRect(2 * w, h);
    return r;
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
    auto* layer = DynamicDowncast<Layer>(static_cast<CObject*>(node));
    if (top && !layer) {
        top->AppendChild(node);
        return;
    }
    DrawObject::AppendChild(node);
    if (layer)
        while (layer->GetPageSlotCount() < GetPageCount())
            layer->InsertPageSlot(-1);
}

void Spread::PrependChild(Tree* node)
{
    Layer* top = GetTopLayer();
    auto* layer = DynamicDowncast<Layer>(static_cast<CObject*>(node));
    if (top && !layer) {
        top->PrependChild(node);
        return;
    }
    DrawObject::PrependChild(node);
    if (layer)
        while (layer->GetPageSlotCount() < GetPageCount())
            layer->InsertPageSlot(-1);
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
    if (!m_webPageProperties->IsEqual(*o.m_webPageProperties, flags) || m_includeByDefault != o.m_includeByDefault)
        return false;
    if ((flags & WebPageProperties::kComparePageName) && m_masterSpreadName != o.m_masterSpreadName)
        return false;
    return std::equal(m_pages.begin(), m_pages.end(), o.m_pages.begin(), o.m_pages.end(),
                      [](const auto& a, const auto& b) { return a->IsSameAs(*b); });
}

void Spread::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    // Records of the older form come only from documents this program cannot read.
    if (schema != kSchema && schema != 9)
        ar.ThrowArchive(CArchiveException::badSchema);
    if (ar.IsLoading())
        RemoveAllLayers();
    DrawObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<uint32_t>(m_pages.size());
        for (const auto& page : m_pages)
            ar.WriteObject(page.get());
        ar.WriteObject(m_webPageProperties.get());
    } else {
        uint32_t count = 0;
        ar >> count;
        if (count > kMaxPages)
            ar.ThrowArchive(CArchiveException::badIndex);
        m_pages.clear();
        for (uint32_t i = 0; i < count; ++i) {
            std::unique_ptr<Page> page(static_cast<Page*>(ar.ReadNewObject(RUNTIME_CLASS(Page))));
            if (page)
                m_pages.push_back(std::move(page));
        }
        std::unique_ptr<WebPageProperties> properties(
            static_cast<WebPageProperties*>(ar.ReadNewObject(RUNTIME_CLASS(WebPageProperties))));
        m_webPageProperties = properties ? std::move(properties) : std::make_unique<WebPageProperties>();
    }
    OCFF::Serialize(ar, m_legacyText);
    OCFF::Serialize(ar, m_includeByDefault);
    OCFF::Serialize(ar, m_masterSpreadName);
    if (schema >= 10)
        SerializePageHints(ar);
    else if (ar.IsLoading())
        m_pageHints.clear();
    if (ar.IsLoading()) {
        if (m_pages.empty())
            m_pages.push_back(std::make_unique<Page>());
        GiveLayersPageSlots();
    }
}

void Spread::GiveLayersPageSlots()
{
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l)) {
        while (l->GetPageSlotCount() < GetPageCount())
            l->InsertPageSlot(-1);
        while (l->GetPageSlotCount() > GetPageCount())
            l->RemovePageSlot(l->GetPageSlotCount() - 1);
        for (int i = 0; i < GetPageCount(); ++i)
            if (Spread* master = l->GetPageItem(i))
                m_pages[i]->SetMasterSpread(master);
    }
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
    WritePropertyObject(bag, L"WebPageProperties", m_webPageProperties.get());
    PropWriteBool(bag, L"IncludeByDefault", m_includeByDefault, true);
    if (!m_masterSpreadName.empty() || bag->GetSaveDefaults())
        PropWriteString(bag, L"MasterSpreadName", m_masterSpreadName);
    if (!m_templateKey.empty() || bag->GetSaveDefaults())
        PropWriteString(bag, L"TemplateKey", m_templateKey);
    PropWriteBoolAlways(bag, L"SavedWithMasterLayers", true);
    WritePageHints(bag);
    return true;
}

bool Spread::SetProperties(IClassProperty* bag)
{
    RemoveAllLayers();
    if (!DrawObject::SetProperties(bag))
        return false;
    ReadPages(bag);
    WebPageProperties* properties = m_webPageProperties.release();
    int error = 0;
    ReadPropertyObjectKeep(bag, L"WebPageProperties", properties, nullptr, error);
    m_webPageProperties.reset(properties ? properties : new WebPageProperties);
    PropReadBool(bag, L"IncludeByDefault", m_includeByDefault, true);
    PropReadStringDefault(bag, L"MasterSpreadName", m_masterSpreadName, std::wstring());
    PropReadStringDefault(bag, L"TemplateKey", m_templateKey, std::wstring());
    bool savedWithMasterLayers = false;
    PropReadBool(bag, L"SavedWithMasterLayers", savedWithMasterLayers, false);
    if (!savedWithMasterLayers)
        ConvertPrimaryLayerMaster();
    UpdateFixedPorts();
    // A note that does not read back is dropped; the spread still loads.
    ReadPageHints(bag);
    return true;
}

void Spread::ConvertPrimaryLayerMaster()
{
    int count = 0;
    Layer* primary = nullptr;
    for (Layer* l = GetFirstLayer(); l; l = GetNextLayer(l)) {
        ++count;
        if (!primary && l->GetInfo() && l->GetInfo()->IsPrimary())
            primary = l;
    }
    Spread* master = primary ? primary->GetPageItem(0) : nullptr;
    if (!master)
        return;
    auto info = std::make_shared<LayerInfo>(L"Layer " + std::to_wstring(count + 1));
    info->SetVisibleOnMasters(true);
    info->SetPrimary(false);
    auto* holder = new Layer(std::move(info), GetPageCount());
    primary->InsertBefore(holder);
    holder->SetPageItem(0, master);
    primary->SetPageItem(0, nullptr);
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
    GiveLayersPageSlots();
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

Layer* Spread::GetPreviousLayer(const Layer* layer) const
{
    if (!layer)
        return GetTopLayer();
    return DynamicDowncast<Layer>(static_cast<CObject*>(layer->GetPrevSibling()));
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

void Spread::SetMasterAttachOffsets(const Spread* pageSpread)
{
    Layer* bottom = GetFirstLayer();
    if (!bottom)
        return;
    CSize offset(0, 0);
    if (pageSpread) {
        const CSize page = pageSpread->GetFirstPageSize();
        const CSize own = GetFirstPageSize();
        offset = CSize(page.cx - own.cx, page.cy - own.cy);
    }
    for (Tree* c = bottom->GetFirstChild(); c; c = c->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(c); object && object->GetAttachOffsets() != CPoint(offset.cx, offset.cy)) {
            object->SetAttachOffsets(offset.cx, offset.cy);
            object->Invalidate(kInvalidateDelay);
        }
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
