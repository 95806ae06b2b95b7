#pragma once
// Placed first in a step: hides the selection feedback on redo and shows it
// again on undo, around the step's other commands.
#include "commands/SelectionCmd.h"

class HideCmd : public SelectionCmd {
public:
    HideCmd() = default;
    explicit HideCmd(const Selection& selection) : SelectionCmd(selection) {}
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
};
