#pragma once
// Moves one page to another place in the page list. The page's own spread
// moves, so every object on it, and every command on the stack that points
// at it, keeps the same spread through any number of undos and redos.
#include "commands/pages/PageCmd.h"
#include "commands/pages/SitePagePlaces.h"

class MovePageCmd : public PageCmd {
public:
    MovePageCmd(KendrelDoc* document, int source, int destination);
    std::wstring GetDescription(int) const override { return L"Move Page(s)"; }
    void Do() override { Redo(); }
    void Undo() override;
    void Redo() override;
    // Whether the page could be moved: pages that share a spread with
    // another page (facing pages) stay where they are.
    bool CanMove() const;

private:
    void MovePage(int from, int to);

    int m_source;
    SitePagePlaces m_sitePlaces; // the moved page's node before the last run
};
