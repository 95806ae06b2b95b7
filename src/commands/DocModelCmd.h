#pragma once
// Sets the document model's default page size; undo and redo swap it back.
#include "commands/DocumentCmd.h"
#include "document/PageSize.h"

class KendrelDoc;

class DocModelCmd : public DocumentCmd {
public:
    explicit DocModelCmd(KendrelDoc* document) : m_document(document) {}
    std::wstring GetDescription(int) const override { return L"Set Default Page Size"; }
    void SetPageSize(const PageSize& size);
    void Do() override { Redo(); }
    void Undo() override { Redo(); }
    // Swaps the held size with the model's (nothing when none is held).
    void Redo() override;
    const PageSize& GetHeldPageSize() const { return m_pageSize; }

private:
    unsigned m_flags = 0;
    KendrelDoc* m_document; // not owned
    PageSize m_pageSize;
};
