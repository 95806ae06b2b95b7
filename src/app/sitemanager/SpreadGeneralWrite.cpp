#include "app/sitemanager/SpreadGeneralWrite.h"

#include "app/sitemanager/ManagerPixels.h"
#include "app/sitemanager/ManagerTransaction.h"
#include "commands/pages/ChangePageSizeCmd.h"
#include "commands/pages/LayerCmd.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"

void SpreadGeneralWrite::Run(ManagerTransaction& transaction, KendrelDoc& document, Spread& spread) const
{
    if (size && width >= 1 && height >= 1) {
        const CRect rect = spread.GetPageRect(0);
        const int32_t w = width * ManagerPixels::kUnitsPerPixel;
        const int32_t h = height * ManagerPixels::kUnitsPerPixel;
        if (rect.Width() != w || rect.Height() != h)
            transaction.Run(new ChangePageSizeCmd(&document, &spread, w, h));
    }
    Layer* primary = spread.GetPrimaryLayer();
    if (colour && primary && primary->GetInfo() && primary->GetInfo()->GetColour() != selectionColour) {
        LayerInfo settings(*primary->GetInfo());
        settings.SetColour(selectionColour);
        transaction.Run(new LayerCmd(&spread, primary->GetInfo(), settings));
    }
}
