#pragma once
// Aligns and distributes the selected objects against a reference box,
// horizontally and vertically in one step.
#include "commands/SelectionCmd.h"
#include "document/ObjectPositions.h"

#include <cstdint>

class AlignItemsCmd : public SelectionCmd {
public:
    enum Horizontal : int { kNoneH = 0, kLefts = 1, kRights = 3, kCentresH = 5, kDistributeH = 8, kSpaceEvenlyH = 9 };
    enum Vertical : int { kNoneV = 0, kTops = 2, kBottoms = 4, kCentresV = 6, kDistributeV = 7, kSpaceEvenlyV = 10 };
    enum Reference : int { kSelectionBox = 0, kLastSelected = 1, kMargins = 2, kPage = 3, kPageToo = 4 };

    AlignItemsCmd() = default;
    AlignItemsCmd(int horizontal, int vertical, int reference)
        : m_horizontal(horizontal), m_vertical(vertical), m_reference(reference)
    {
    }

    std::wstring GetDescription(int) const override { return L"Align Objects"; }
    void SetSpacing(int32_t horizontal, int32_t vertical) { m_spacingX = horizontal; m_spacingY = vertical; }
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    ObjectPositions m_positions;
    int m_horizontal = kNoneH;
    int m_vertical = kNoneV;
    int32_t m_spacingX = 0;
    int32_t m_spacingY = 0;
    int m_reference = kSelectionBox;
};
