#include "app/sitemanager/WebMasterManagerGeneralRows.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/ManagerTransaction.h"
#include "app/sitemanager/MasterPageManager.h"
#include "app/sitemanager/SpreadGeneralWrite.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>

void WebMasterManagerGeneralRows::Populate(KendrelDoc& document, const std::vector<int>& startMasters, bool)
{
    std::vector<int> ticked = startMasters;
    if (!GetRows().empty() || m_filled) {
        ticked.clear();
        for (const Row& row : GetRows())
            if (row.checked)
                ticked.push_back(row.pageIndex);
    }
    m_filled = true;
    GetRows().clear();
    const MasterPageManager masters(document);
    for (int index = 0; index < document.GetMasterSpreadCount(); ++index) {
        const Spread* spread = document.GetMasterSpread(index);
        Row row;
        row.pageIndex = index;
        row.text = masters.GetMasterLabel(index);
        row.checked = std::find(ticked.begin(), ticked.end(), index) != ticked.end();
        const CRect rect = spread->GetPageRect(0);
        row.width = rect.Width() / ManagerPixels::kUnitsPerPixel;
        row.height = rect.Height() / ManagerPixels::kUnitsPerPixel;
        const Layer* primary = spread->GetPrimaryLayer();
        if (primary && primary->GetInfo())
            row.selectionColour = primary->GetInfo()->GetColour();
        GetRows().push_back(std::move(row));
    }
}

void WebMasterManagerGeneralRows::SetSelectionColour(size_t row, uint32_t colour)
{
    Row& r = GetRows().at(row);
    r.selectionColour = colour & 0xFFFFFFu;
    r.Mark(kSelectionColour);
}

void WebMasterManagerGeneralRows::SetSelectionColourOfTicked(uint32_t colour)
{
    ForTicked([&](size_t row) { SetSelectionColour(row, colour); });
}

int WebMasterManagerGeneralRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, kUndoDescription);
    for (Row& row : GetRows()) {
        // A master deleted meanwhile is left out.
        if (Spread* master = row.modified ? document.GetMasterSpread(row.pageIndex) : nullptr)
            SpreadGeneralWrite::FromRow(row, kWidth, kHeight, kSelectionColour).Run(transaction, document, *master);
        row.modified = 0;
    }
    return transaction.Count();
}
