#pragma once
// Placed last in a step: the mirror of HideCmd.
#include "commands/SelectionCmd.h"

class ShowCmd : public SelectionCmd {
public:
    ShowCmd() = default;
    explicit ShowCmd(const Selection& selection) : SelectionCmd(selection) {}
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;
};
