#include "app/startup/SiteLinkUpdates.h"

#include "web/visitors/SiteLinkUpdates.h"

void InstallSiteLinkUpdates()
{
    ObjectAnchorCmd::SetLinkUpdateMaker(&MakeAnchorLinkUpdate);
    DeleteWebPageCmd::SetPageLinkUpdateMaker(&MakePageLinkUpdate);
}
