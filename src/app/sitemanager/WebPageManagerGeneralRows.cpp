#include "app/sitemanager/WebPageManagerGeneralRows.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/ManagerTransaction.h"
#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/SpreadGeneralWrite.h"
#include "attributes/WebPageProperties.h"
#include "commands/pages/WebMasterLayerCmd.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "commands/site/WebTreeCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/sitetree/WebSiteDocPage.h"


namespace {

constexpr uint32_t kDefaultSelectionColour = 0x0000FF;

LayerInfo* PrimaryInfo(const Spread* spread)
{
    Layer* layer = spread ? spread->GetPrimaryLayer() : nullptr;
    return layer ? layer->GetInfo().get() : nullptr;
}

} // namespace

void WebPageManagerGeneralRows::Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames)
{
    PopulateWith(document, startPages, asFileNames, [&document](Row& row) { Fill(document, row); });
}

void WebPageManagerGeneralRows::Fill(KendrelDoc& document, Row& row)
{
    const Spread* spread = document.GetSpread(row.pageIndex);
    const WebPageProperties& page = spread->GetWebPageProperties();
    row.inNavigation = row.node->IsInNavigation();
    row.alignment = page.GetCentre() == 1 || page.GetCentre() == 2 ? page.GetCentre() : 0;
    const CRect rect = spread->GetPageRect(0);
    row.width = rect.Width() / ManagerPixels::kUnitsPerPixel;
    row.height = rect.Height() / ManagerPixels::kUnitsPerPixel;
    const LayerInfo* info = PrimaryInfo(spread);
    row.selectionColour = info ? info->GetColour() : kDefaultSelectionColour;
    row.loadedMasters = MasterPageManager::PageOrder(*document.GetSpread(row.pageIndex));
    row.editedMasters = row.loadedMasters;
    row.mastersText = MasterPageManager(document).DescribeOrder(row.loadedMasters);
}

bool WebPageManagerGeneralRows::SetNavigation(size_t row, bool on)
{
    Row& r = GetRows().at(row);
    if (r.home)
        return false;
    r.inNavigation = on;
    r.Mark(kNavigation);
    return true;
}

void WebPageManagerGeneralRows::SetAlignment(size_t row, int alignment)
{
    Row& r = GetRows().at(row);
    r.alignment = alignment == 1 || alignment == 2 ? alignment : 0;
    r.Mark(kAlignment);
}

void WebPageManagerGeneralRows::SetSelectionColour(size_t row, uint32_t colour)
{
    Row& r = GetRows().at(row);
    r.selectionColour = colour & 0xFFFFFFu;
    r.Mark(kSelectionColour);
}

void WebPageManagerGeneralRows::SetMasters(KendrelDoc& document, size_t row, const std::vector<int32_t>& masters)
{
    Row& r = GetRows().at(row);
    r.editedMasters = masters;
    r.mastersText = MasterPageManager(document).DescribeOrder(masters);
    r.Mark(kMasters);
}

void WebPageManagerGeneralRows::SetMastersOfTicked(KendrelDoc& document, const std::vector<int32_t>& masters)
{
    ForTicked([&](size_t row) { SetMasters(document, row, masters); });
}

void WebPageManagerGeneralRows::SetNavigationOfTicked(bool on)
{
    ForTicked([&](size_t row) { SetNavigation(row, on); }); // the home page refuses
}

void WebPageManagerGeneralRows::SetAlignmentOfTicked(int alignment)
{
    ForTicked([&](size_t row) { SetAlignment(row, alignment); });
}

void WebPageManagerGeneralRows::SetSelectionColourOfTicked(uint32_t colour)
{
    ForTicked([&](size_t row) { SetSelectionColour(row, colour); });
}

int WebPageManagerGeneralRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, kUndoDescription);
    ForEachEdited(document, [&](Row& row, Spread& spread) {
        const WebPageProperties& page = spread.GetWebPageProperties();
        Kernel::CPtr<WebTreeCmd> tree(new WebTreeCmd(&document, row.node));
        if (row.IsModified(kNavigation) && !row.home && row.node->IsInNavigation() != row.inNavigation)
            tree->SetInNavigation(row.inNavigation);
        if (tree->HasChanges())
            transaction.Run(std::move(tree));
        Kernel::CPtr<WebPagePropertiesCmd> properties(new WebPagePropertiesCmd(&document, row.pageIndex));
        const int alignment = page.GetCentre() == 1 || page.GetCentre() == 2 ? page.GetCentre() : 0;
        if (row.IsModified(kAlignment) && alignment != row.alignment)
            properties->SetCentre(row.alignment);
        if (properties->GetGroups() != 0)
            transaction.Run(std::move(properties));
        if (row.IsModified(kMasters) && row.editedMasters != row.loadedMasters)
            transaction.Run(new WebMasterLayerCmd(&spread, row.loadedMasters, row.editedMasters));
        SpreadGeneralWrite::FromRow(row, kWidth, kHeight, kSelectionColour).Run(transaction, document, spread);
    });
    return transaction.Count();
}
