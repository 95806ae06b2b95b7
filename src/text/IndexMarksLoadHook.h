#pragma once
// A loaded document shows its index marks as the "Show Index Marks" setting
// says: its layouts were stored with whatever the saving program showed.

#include "document/core/IDocumentLoadHook.h"

class IndexMarksLoadHook : public IDocumentLoadHook {
public:
    void BeginLoad(KendrelDoc& document, IPropSession& session) override;
    void EndLoad(KendrelDoc& document, IPropSession& session, bool completed) override;
    // Registers the hook for every later load.
    static void Install();
};
