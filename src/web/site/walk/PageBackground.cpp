#include "web/site/walk/PageBackground.h"

#include "attributes/WebPageProperties.h"
#include "document/Spread.h"
#include "document/records/WebBackgroundInfo.h"

namespace {

const WebBackgroundInfo* BackgroundOf(const Spread& spread)
{
    return dynamic_cast<const WebBackgroundInfo*>(spread.GetWebPageProperties().GetBackground());
}

} // namespace

const WebBackgroundInfo* ResolvePageBackground(const Spread& spread, const Spread** from)
{
    const Spread* chosen = &spread;
    const WebBackgroundInfo* background = BackgroundOf(spread);
    if (background && background->GetBackgroundType() == WebBackgroundInfo::kMaster && !spread.IsMasterSpread() &&
        !spread.IsDocumentPasteboard()) {
        if (const Spread* master = spread.GetFirstPageMasterBelowPrimary()) {
            chosen = master;
            background = BackgroundOf(*master);
        }
    }
    if (from)
        *from = chosen;
    return background;
}

const WebBackgroundInfo* PageOwnBackground(const Spread& spread, const Spread** from)
{
    const WebBackgroundInfo* background = ResolvePageBackground(spread, from);
    return background && background->GetBackgroundType() == WebBackgroundInfo::kOwn ? background : nullptr;
}
