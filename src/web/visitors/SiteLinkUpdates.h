#pragma once
// The site's hyperlink pass in the shape the anchor and page commands ask
// for: start-up hands these makers to them.
#include "commands/objects/ObjectAnchorCmd.h"
#include "commands/site/DeleteWebPageCmd.h"

#include <memory>

class KendrelDoc;

std::unique_ptr<ObjectAnchorCmd::LinkUpdate> MakeAnchorLinkUpdate(KendrelDoc* document);
std::unique_ptr<DeleteWebPageCmd::PageLinkUpdate> MakePageLinkUpdate(KendrelDoc* document);
