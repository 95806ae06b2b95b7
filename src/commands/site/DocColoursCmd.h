#pragma once
// Gives the document other site colours (link colours, default page
// background); undo and redo swap the held set with the document's.
#include "commands/DocumentCmd.h"
#include "platform/kernel/CRefCount.h"

class DocColours;
class KendrelDoc;

class DocColoursCmd : public DocumentCmd {
public:
    // The colours are copied.
    DocColoursCmd(KendrelDoc* document, const DocColours& colours);
    ~DocColoursCmd() override;
    std::wstring GetDescription(int) const override { return L"Set site colours"; }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

    // The document's site colours; null when it has none.
    static DocColours* CurrentColours(const KendrelDoc& document);

private:
    void Swap();

    Kernel::CPtr<DocColours> m_held; // null: the document had none
    KendrelDoc* m_document;
};
