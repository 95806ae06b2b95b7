#pragma once
// Deletes a run of pages. A site never ends without a page: deleting every
// page puts one blank page in their place, which undo takes out again.
#include "commands/pages/PageCmd.h"
#include "commands/pages/SitePagePlaces.h"

class DeletePageCmd : public PageCmd {
public:
    DeletePageCmd(KendrelDoc* document, int firstPage, int pageCount);
    std::wstring GetDescription(int) const override { return L"Delete Page(s)"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void NoteSitePlaces();

    bool m_blankInserted = false;
    bool m_undone = false;
    PagePosition m_blankPosition;
    SitePagePlaces m_sitePlaces;
};
