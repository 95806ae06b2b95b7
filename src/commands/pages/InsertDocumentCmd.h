#pragma once
// "Insert Document": the pages of another (loaded) document come into this
// one before, onto or after a page: the pages needed are inserted and every
// object of every source page is copied onto its page, layer by layer (each
// source layer as a new layer) or grouped per page; text-frame chains
// run through the copies as through their sources. Every part runs as a
// command of its own in the same undo step, so undo takes the pages,
// layers, objects and page sizes back together.
#include "commands/DocumentCmd.h"
#include "commands/pages/FrameChains.h"

#include <memory>

class CmdTransaction;
class KendrelDoc;
class Layer;

class InsertDocumentCmd : public DocumentCmd {
public:
    enum Position : int { kBefore = 0, kOnto = 1, kAfter = 2 };

    InsertDocumentCmd(KendrelDoc* document, int pageIndex, int position, bool groupPerPage, bool takeSourcePageSize,
                      std::shared_ptr<KendrelDoc> source);
    std::wstring GetDescription(int) const override { return L"Insert Document"; }
    void Do() override;
    void Undo() override {}
    void Redo() override {}

    int GetPagesInserted() const { return m_pagesInserted; }

private:
    int InsertPages(CmdTransaction& transaction);
    void CopyPage(CmdTransaction& transaction, int targetPage, int sourcePage);
    void CopyLayer(CmdTransaction& transaction, int targetPage, int sourcePage, Layer* layer);

    KendrelDoc* m_document; // not owned
    std::shared_ptr<KendrelDoc> m_source;
    int m_pageIndex;
    int m_position;
    bool m_groupPerPage;
    bool m_takeSourcePageSize;
    int m_pagesInserted = 0;
    // Chains of text frames run through the copies across all pages.
    FrameChains m_chains;
};
