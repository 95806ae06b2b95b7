#pragma once
// "Publication Portrait" and "Publication Landscape": every page of the
// document turns with the model's orientation. Undo gives the model its old
// orientation and the spreads that had one of their own get it back; with
// objects resized (the caller asks the user), each run scales them from the
// page size before it to the size after it. The header and footer frames of
// the masters are fitted to the pages after every run.
#include "commands/DocumentCmd.h"

#include <vector>

class KendrelDoc;

class PageSizeCmd : public DocumentCmd {
public:
    // portrait: the orientation to apply.
    PageSizeCmd(KendrelDoc* document, bool portrait, bool resizeObjects);
    std::wstring GetDescription(int) const override { return L"Change Page Size"; }
    void Do() override;
    void Undo() override;
    void Redo() override;

private:
    void Apply(bool portrait, bool restoreSpreads);

    KendrelDoc* m_document; // not owned
    bool m_portrait;
    bool m_resizeObjects;
    bool m_oldPortrait = true;
    std::vector<bool> m_spreadLandscape; // page 0 of each spread, before the first run
};
