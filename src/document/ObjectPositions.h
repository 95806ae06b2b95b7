#pragma once
// The placement snapshots of a selection's objects, in selection order. The
// commands that move, align or regroup objects capture them first and apply
// them to undo. The list owns its snapshots. The objects Capture takes out
// of their tree it owns until ApplyAll puts them back or the caller, having
// placed them elsewhere, calls ReleaseTakenObjects; RemoveAll and the
// destructor delete those still out of any tree. Every captured object must
// outlive the list.
#include "objects/ObjectPosition.h"

#include <memory>
#include <vector>

class DrawObject;
class Selection;

class ObjectPositions {
public:
    ObjectPositions() = default;
    ObjectPositions(const ObjectPositions&) = delete;
    ObjectPositions& operator=(const ObjectPositions&) = delete;
    ~ObjectPositions();

    int GetCount() const { return static_cast<int>(m_positions.size()); }
    bool IsEmpty() const { return m_positions.empty(); }
    // Null when the index is out of range.
    ObjectPosition* GetAt(int index) const;
    void Add(std::unique_ptr<ObjectPosition> position);

    // Empties the list, then snapshots each selected object (each through
    // its own CreatePosition) in selection order; the objects stay in place.
    void CaptureOnly(const Selection& selection, bool withAppearance);
    // Empties the list; snapshots each selected object, prepares it to leave
    // its container (BakeContainerTransforms) and takes it out of its tree.
    void Capture(const Selection& selection, bool withAppearance, bool bakeParents);
    // Takes the selected objects out and puts them back unchanged, so that
    // the document hears of their removal and re-insertion.
    void CaptureAndApply(const Selection& selection, bool withAppearance);
    // Makes each selected object's geometry independent of the container it
    // is about to leave: with bakeParents, an object in a group or inline in
    // text takes its parent's total transform; otherwise an object in an
    // inner spread takes that spread's total transform.
    static void BakeContainerTransforms(const Selection& selection, bool bakeParents);

    // From the last snapshot to the first, so that an object captured twice
    // ends as first captured.
    void ApplyAll(bool refresh);
    // Adds each snapshot's object to the selection (whole objects, not forced).
    void AddObjectsToSelection(Selection& selection) const;
    // The caller now owns the objects Capture took out.
    void ReleaseTakenObjects() { m_taken.clear(); }
    bool HoldsTakenObjects() const { return !m_taken.empty(); }
    void RemoveAll();

private:
    static void PrepareToLeaveContainer(DrawObject& object, bool bakeParents);
    // Deletes the taken objects still out of any tree; forgets the rest.
    void DeleteObjectsStillOut();

    std::vector<std::unique_ptr<ObjectPosition>> m_positions;
    std::vector<DrawObject*> m_taken; // unlinked by Capture
};
