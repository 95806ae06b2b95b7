#pragma once
// The placement snapshots of a selection's objects, in selection order. The
// commands that move, align or regroup objects capture them first and apply
// them to undo. The list owns its snapshots, never the objects.
#include "objects/ObjectPosition.h"

#include <memory>
#include <vector>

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
    // From the last snapshot to the first, so that an object captured twice
    // ends as first captured.
    void ApplyAll(bool refresh);
    // Adds each snapshot's object to the selection (whole objects, not forced).
    void AddObjectsToSelection(Selection& selection) const;
    void RemoveAll();

private:
    std::vector<std::unique_ptr<ObjectPosition>> m_positions;
};
