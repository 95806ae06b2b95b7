#include "app/sitemanager/MasterPageManager.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "app/sitemanager/SitePageRow.h"
#include "commands/pages/DeleteMasterPageCmd.h"
#include "commands/pages/InsertMasterPageCmd.h"
#include "commands/pages/WebMasterLayerCmd.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>

static_assert(MasterPageManager::kContents == WebMasterLayerCmd::kOwnLayers);

int MasterPageManager::GetMasterCount() const
{
    return m_document.GetMasterSpreadCount();
}

std::wstring MasterPageManager::GetMasterLabel(int index) const
{
    return MasterLabel(m_document, index);
}

bool MasterPageManager::AddMaster()
{
    const int before = GetMasterCount();
    {
        ManagerTransaction transaction(m_document, L"Insert Master Page(s)");
        transaction.Run(Kernel::CPtr<DocumentCmd>(new InsertMasterPageCmd(&m_document, L"", false, before, 1)));
    }
    return GetMasterCount() > before;
}

bool MasterPageManager::CopyMaster(int source, const CopyChoice& choice)
{
    const int before = GetMasterCount();
    if (source < 0 || source >= before)
        return false;
    {
        ManagerTransaction transaction(m_document, L"Insert Master Page(s)");
        Kernel::CPtr<InsertMasterPageCmd> command(
            new InsertMasterPageCmd(&m_document, L"", false, before, source, choice.objects, 1, choice.attachedHtml));
        command->SetCopyBackground(choice.background);
        transaction.Run(command);
    }
    return GetMasterCount() > before;
}

bool MasterPageManager::DeleteMasters(std::vector<int> indexes, bool removeAnchorLinks)
{
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    std::erase_if(indexes, [this](int index) { return index < 0 || index >= GetMasterCount(); });
    if (indexes.empty())
        return false;
    ManagerTransaction transaction(m_document, L"Delete Master Page(s)");
    // Each deletion moves the later masters down by one.
    int deleted = 0;
    for (int index : indexes)
        transaction.Run(Kernel::CPtr<DocumentCmd>(new DeleteMasterPageCmd(&m_document, index - deleted++, 1, removeAnchorLinks)));
    return true;
}

std::vector<int32_t> MasterPageManager::PageOrder(Spread& page)
{
    KendrelDoc* document = page.GetDocument();
    std::vector<int32_t> order;
    // Layers run back to front: the list is built backwards.
    for (Layer* layer = page.GetFirstLayer(); layer; layer = page.GetNextLayer(layer)) {
        int32_t id = kContents;
        if (layer->HasPageItems()) {
            const Spread* master = layer->GetPageItem(0);
            id = master && document ? document->IndexOfMasterSpread(master) : -1;
            if (id < 0)
                continue;
        }
        // The page's own layers count once, however many there are.
        if (id != kContents || order.empty() || order.back() != kContents)
            order.push_back(id);
    }
    std::reverse(order.begin(), order.end());
    return order;
}

std::wstring MasterPageManager::RowName(int32_t id) const
{
    return id == kContents ? std::wstring(L"Contents") : GetMasterLabel(id);
}

std::vector<MasterPageManager::LayerRow> MasterPageManager::RowsFor(const std::vector<int32_t>& order) const
{
    std::vector<LayerRow> rows;
    for (int32_t id : order)
        rows.push_back({id, RowName(id), true});
    if (std::find(order.begin(), order.end(), kContents) == order.end())
        rows.push_back({kContents, RowName(kContents), true});
    for (int index = 0; index < GetMasterCount(); ++index)
        if (std::find(order.begin(), order.end(), index) == order.end())
            rows.push_back({index, RowName(index), false});
    return rows;
}

std::vector<MasterPageManager::LayerRow> MasterPageManager::RowsForPage(int spreadIndex) const
{
    Spread* page = m_document.GetSpread(spreadIndex);
    return RowsFor(page ? PageOrder(*page) : std::vector<int32_t>{});
}

std::vector<MasterPageManager::LayerRow> MasterPageManager::RowsForPages(const std::vector<int>& spreadIndexes) const
{
    std::vector<int32_t> common;
    bool first = true;
    for (int index : spreadIndexes) {
        Spread* page = m_document.GetSpread(index);
        if (!page)
            continue;
        const std::vector<int32_t> order = PageOrder(*page);
        if (first) {
            common = order;
            first = false;
        } else if (order != common) {
            return RowsFor({kContents});
        }
    }
    return RowsFor(common);
}

std::vector<int32_t> MasterPageManager::OrderOf(const std::vector<LayerRow>& rows)
{
    std::vector<int32_t> order;
    for (const LayerRow& row : rows)
        if (row.checked || row.id == kContents)
            order.push_back(row.id);
    return order;
}

std::wstring MasterPageManager::DescribeOrder(const std::vector<int32_t>& order) const
{
    std::wstring text;
    bool master = false;
    for (int32_t id : order) {
        if (id != kContents && (id < 0 || id >= GetMasterCount()))
            continue;
        master = master || id != kContents;
        text += (text.empty() ? L"" : L", ") + RowName(id);
    }
    return master ? text : std::wstring(L"(none)");
}

bool MasterPageManager::ApplyToPages(const std::vector<int>& spreadIndexes, const std::vector<LayerRow>& rows)
{
    const std::vector<int32_t> wanted = OrderOf(rows);
    ManagerTransaction transaction(m_document, L"Edit master layers");
    for (int index : spreadIndexes) {
        Spread* page = m_document.GetSpread(index);
        if (!page)
            continue;
        std::vector<int32_t> current = PageOrder(*page);
        if (current != wanted)
            transaction.Run(Kernel::CPtr<DocumentCmd>(new WebMasterLayerCmd(page, std::move(current), wanted)));
    }
    return transaction.Count() > 0;
}
