#pragma once
// Makes the selected objects as wide and/or as high as the last-selected one.
#include "commands/SelectionCmd.h"
#include "document/ObjectPositions.h"

class SizeItemsCmd : public SelectionCmd {
public:
    SizeItemsCmd() = default;
    SizeItemsCmd(bool sameWidth, bool sameHeight) : m_sameWidth(sameWidth), m_sameHeight(sameHeight) {}

    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    bool m_sameWidth = false;
    bool m_sameHeight = false;
    ObjectPositions m_positions;
};
