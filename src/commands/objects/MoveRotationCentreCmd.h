#pragma once
// Moves the rotation centre of the selection to a point of a spread. A
// single object keeps its centre, so that change is undone and redone; a
// selection of several objects only holds its centre while it lasts.
#include "commands/SelectionCmd.h"
#include "platform/geometry/CPoint.h"

class MoveRotationCentreCmd : public SelectionCmd {
public:
    MoveRotationCentreCmd(Spread* spread, CPoint point, int flag = 0);

    std::wstring GetDescription(int) const override { return L"Move Rotation Centre"; }
    void DoSelection(Selection& selection) override;
    void Undo() override { Swap(); }
    void Redo() override { Swap(); }

private:
    void Swap();

    Spread* m_spread; // not owned
    CPoint m_point;
    int m_flag;
    DrawObject* m_object = nullptr; // not owned; the single object moved
    bool m_centreSet = false;       // the held state, exchanged by each run
    CPoint m_centre;
};
