#include "document/tile/TileSingleMaster.h"

#include "document/DocModel.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

Spread* TileSingleMaster::GetSpreadAt(int index) const
{
    KendrelDoc* document = GetDocument();
    return document ? document->GetMasterSpread(index) : nullptr;
}

int TileSingleMaster::GetSpreadCount() const
{
    KendrelDoc* document = GetDocument();
    return document ? document->GetMasterSpreadCount() : 0;
}

int TileSingleMaster::IndexOfSpread(const Spread* spread) const
{
    KendrelDoc* document = GetDocument();
    return document && spread ? document->IndexOfMasterSpread(spread) : -1;
}

std::wstring TileSingleMaster::GetPageLabel(int pageIndex) const
{
    const DocModel* model = GetDocModel();
    return model ? model->GetMasterPageName(pageIndex, true) : std::wstring();
}
