#pragma once
// "Publication Portrait" and "Publication Landscape": every page of the
// document turns with the model's orientation. Undo gives the model its old
// orientation and the spreads that had one of their own get it back. The
// header and footer frames of the masters are fitted to the new pages and,
// when the caller (having asked the user) resizes the objects, the objects
// are scaled to them; undo and redo put the objects back exactly as they
// were before and after, as scaling back and forth would not.
#include "commands/DocumentCmd.h"
#include "document/ObjectPositions.h"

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
    void Turn(bool portrait, bool restoreSpreads);
    void Capture(ObjectPositions& positions) const;

    KendrelDoc* m_document; // not owned
    bool m_portrait;
    bool m_resizeObjects;
    bool m_oldPortrait = true;
    std::vector<bool> m_spreadLandscape; // page 0 of each spread, before the first run
    ObjectPositions m_before;            // every top-level object, before and after
    ObjectPositions m_after;
};
