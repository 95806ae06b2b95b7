#pragma once
// Gives the whole document a page size and orientation, which every spread
// and master follows; each run exchanges them with the document's.
#include "commands/DocumentCmd.h"
#include "document/PageSize.h"

class KendrelDoc;

class ChangeAllPageSizesCmd : public DocumentCmd {
public:
    ChangeAllPageSizesCmd(KendrelDoc* document, const PageSize& size, bool portrait);
    std::wstring GetDescription(int) const override { return L"Changed Page Size"; }
    void Do() override { Swap(); }
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    KendrelDoc* m_document; // not owned
    PageSize m_size;
    bool m_portrait;
};
