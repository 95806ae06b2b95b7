#pragma once
// The repairs every document load ends with, once the whole document is
// read: pictures of old records placed in their frames again, connectors
// linked to the ports they meet, legacy borders made decorations, embedded
// resources without their data turned into links, and the media files of
// older documents made plain file resources. A load that failed is left
// alone.
#include "document/core/IDocumentLoadHook.h"

class DocumentLoadRepairs : public IDocumentLoadHook {
public:
    void BeginLoad(KendrelDoc& document, IPropSession& session) override;
    void EndLoad(KendrelDoc& document, IPropSession& session, bool completed) override;

    // The repairs, in their order, over the whole document.
    static void Run(KendrelDoc& document);
    // Added to the document loads once.
    static void Install();
};
