#pragma once
// Deleting a page of the site: the delete-page question (where the links to
// the page go), then the site command that deletes it. Delete Page and the
// Site Manager's page lists ask it alike.
#include "platform/kernel/CRefCount.h"

class DocumentCmd;
class KendrelDoc;
class Spread;
class WebSiteDocPage;

class SitePageDeletion {
public:
    // The page of the site a spread shows, or null.
    static WebSiteDocPage* PageOf(const KendrelDoc& document, const Spread& spread);
    // The command that deletes the page as the user chose, or null when
    // cancelled.
    static Kernel::CPtr<DocumentCmd> Ask(KendrelDoc& document, WebSiteDocPage& page, const Spread& spread);
};
