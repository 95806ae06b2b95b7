#include "app/sitemanager/WebMasterManagerGeneralRows.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/ManagerTransaction.h"
#include "app/sitemanager/SpreadGeneralWrite.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"


void WebMasterManagerGeneralRows::Populate(KendrelDoc& document, const std::vector<int>& startMasters, bool)
{
    PopulateMastersWith(document, startMasters, [&document](Row& row) {
        const Spread* spread = document.GetMasterSpread(row.pageIndex);
        const CRect rect = spread->GetPageRect(0);
        row.width = rect.Width() / ManagerPixels::kUnitsPerPixel;
        row.height = rect.Height() / ManagerPixels::kUnitsPerPixel;
        const Layer* primary = spread->GetPrimaryLayer();
        if (primary && primary->GetInfo())
            row.selectionColour = primary->GetInfo()->GetColour();
    });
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
