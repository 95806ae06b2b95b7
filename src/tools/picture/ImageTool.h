#pragma once
// Places an empty picture frame, which then waits for a picture.
#include "tools/placement/PlacementTool.h"

class ImageTool : public PlacementTool {
    VT_DECLARE_DYNCREATE(ImageTool)
public:
    static constexpr int kDefaultFrameCommand = 41385;

    bool StaysAsTemporaryTool() override { return true; }
    void Activate() override;
    void AddContextBarControls() override;

    // The picture-frame command (41377 to 41389) that started the tool.
    void SetFrameShapeCommand(int command) { m_frameShapeCommand = command; }
    int GetFrameShapeCommand() const { return m_frameShapeCommand; }

private:
    int m_frameShapeCommand = kDefaultFrameCommand;
};
