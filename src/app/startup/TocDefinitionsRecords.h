#pragma once
// The document's contents definitions, kept in its text's story root, are
// saved in the document bag: "vTocAtts" lists every definition and
// "TocAtts" holds the current one. A document without them reads none.
#include "document/core/IDocumentLoadHook.h"

class TocDefinitionsRecords : public IDocumentLoadHook {
public:
    void BeginLoad(KendrelDoc&, IPropSession&) override {}
    void EndLoad(KendrelDoc&, IPropSession&, bool) override {}
    void WriteBagRecords(const KendrelDoc& document, IClassProperty* bag) override;
    void ReadBagRecords(KendrelDoc& document, IClassProperty* bag) override;
    // Registers the records for every later save and load.
    static void Install();
};
