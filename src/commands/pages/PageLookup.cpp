#include "commands/pages/PageLookup.h"

#include "document/Spread.h"
#include "document/core/IDocModel.h"
#include "document/core/KendrelDoc.h"

PageAt FindPage(const KendrelDoc* document, int page)
{
    PageAt at;
    const IDocModel* model = document ? document->GetDocModel() : nullptr;
    if (model && page >= 0)
        at.spread = model->GetSpreadOfPage(page, &at.position);
    if (at.spread && (at.position < 0 || at.position >= at.spread->GetPageCount()))
        at.spread = nullptr;
    return at;
}
