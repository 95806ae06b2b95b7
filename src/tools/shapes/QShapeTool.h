#pragma once
// Places a QuickShape of the type last chosen from the QuickShape flyout.
#include "tools/placement/PlacementTool.h"
#include "tools/shapes/QuickShapeTypes.h"

class QShapeTool : public PlacementTool {
    VT_DECLARE_DYNCREATE(QShapeTool)
public:
    static constexpr int kCursorCrosshair = 23026;
    static constexpr uint32_t kCmdResetParameters = 41135;

    bool GetCursor(int& cursor) override;
    bool StaysAsTemporaryTool() override { return true; }
    void Activate() override;
    void AddContextBarControls() override;
    int GetSelectionState() override { return 0; }

    void SetShapeCommand(int command) { m_shapeCommand = command; }
    int GetShapeCommand() const { return m_shapeCommand; }

private:
    int m_shapeCommand = QuickShapeTypes::kDefaultCommand;
};
