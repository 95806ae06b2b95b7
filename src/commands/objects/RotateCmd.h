#pragma once
// Rotates the selected objects by an angle about one centre, fixed at the
// first run: the centre of the selection's box, or its origin. Successive
// rotations of one selection about one centre (a live rotate drag) fold
// into one step.
#include "commands/SelectionCmd.h"
#include "document/ObjectPositions.h"
#include "platform/geometry/CPoint.h"
#include "platform/geometry/OCAngle.h"

class RotateCmd : public SelectionCmd {
public:
    // Centre modes: the centre of the selection's box, or its origin (the
    // rotation centre of a single object, else the selection's own).
    enum CentreMode : int { kAboutBoxCentre = 0, kAboutOrigin = 1 };

    RotateCmd(OCAngle angle, int centreMode, bool merge, bool hint18);

    std::wstring GetDescription(int) const override { return L"Object Rotate"; }
    bool CanMerge(const OCCmd* other) const override;
    void Merge(OCCmd* other) override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
    OCAngle GetAngle() const { return m_angle; }
    CPoint GetCentre() const { return m_centre; }

private:

    ObjectPositions m_before;
    ObjectPositions m_after;
    OCAngle m_angle;
    int m_centreMode;
    CPoint m_centre;
    bool m_merge;
    bool m_hint18;
};
