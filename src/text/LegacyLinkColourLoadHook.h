#pragma once
// Links read from documents written before link colours were stored get
// their colours once, at the end of every completed load, from the
// document's current scheme or the linked text's own colour.

#include "document/core/IDocumentLoadHook.h"

class LegacyLinkColourLoadHook : public IDocumentLoadHook {
public:
    void BeginLoad(KendrelDoc& document, IPropSession& session) override;
    void EndLoad(KendrelDoc& document, IPropSession& session, bool completed) override;
    // Registers the hook for every later load.
    static void Install();
};
