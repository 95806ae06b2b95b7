#pragma once
// The base of the commands that put new curve objects in the place of
// selected curve objects (combining several into one, splitting one into
// its pieces). The tree records of whichever side is out of the document
// keep its places, so undo and redo swap the two sides exactly.
#include "commands/SelectionCmd.h"
#include "objects/TreeConnection.h"

#include <memory>
#include <utility>
#include <vector>

class PolyCurveObject;

class ReplaceCurvesCmd : public SelectionCmd {
public:
    ~ReplaceCurvesCmd() override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

    const std::vector<PolyCurveObject*>& GetNewObjects() const { return m_new; }

protected:
    // Builds the new objects and takes the inputs out (into the records).
    virtual void Replace(const Selection& selection) = 0;
    // A new curve with the source's look and place.
    static std::unique_ptr<PolyCurveObject> MakeCurve(DrawObject& source);
    // Puts the new curve in the place of the selection's objects on the
    // spread and keeps it; a lone replaced object hands its links on.
    void Place(const Selection& replaced, DrawObject* source, Spread* spread, PolyCurveObject* curve);

    std::vector<PolyCurveObject*> m_new;
    std::vector<std::unique_ptr<TreeConnection>> m_inputs; // removal order

private:
    void Select(const std::vector<DrawObject*>& objects);

    std::vector<std::unique_ptr<TreeConnection>> m_newRecords; // while undone
    // A lone replaced object and its replacement: the far ends of its links
    // are aimed at whichever of the two is in the document.
    std::vector<std::pair<DrawObject*, DrawObject*>> m_linked;
    bool m_undone = false;
};
