#pragma once
// Hooks the replacement of old web objects into every document load: each
// load gets its own set of sinks (counters from one, one question), and its
// end deletes the placeholders when the user chose so and reports what was
// replaced among the load's messages.
#include "document/core/IDocumentLoadHook.h"

#include <map>
#include <memory>

class OldWebObjectLoadHook : public IDocumentLoadHook {
public:
    OldWebObjectLoadHook();
    ~OldWebObjectLoadHook() override;

    void BeginLoad(KendrelDoc& document, IPropSession& session) override;
    void EndLoad(KendrelDoc& document, IPropSession& session, bool completed) override;

    // Added to the document loads once.
    static void Install();

private:
    struct Load;
    std::map<KendrelDoc*, std::unique_ptr<Load>> m_loads;
};
