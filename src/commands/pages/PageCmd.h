#pragma once
// The base of the commands that change the page list: the document, the
// first page concerned and how many, and the records of the spreads and
// pages the page model took out or put in, which undo and redo swap.
#include "commands/DocumentCmd.h"
#include "document/PagePosition.h"

#include <vector>

class DocModel;
class KendrelDoc;

class PageCmd : public DocumentCmd {
public:
    PageCmd(KendrelDoc* document, int firstPage, int pageCount);
    std::wstring GetDescription(int) const override { return L"Page Command"; }

protected:
    DocModel* Model() const;
    // Hints 11 and 12 carry the pages concerned.
    void SendPagesHint(int hint, int first, int count) const;
    void RemovePositions();  // last first
    void RestorePositions(); // first to last

    KendrelDoc* m_document; // not owned
    int m_firstPage;
    int m_pageCount;
    std::vector<PagePosition> m_positions;
};
