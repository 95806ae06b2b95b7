#pragma once
// Gives the selected object a mesh: a warped object takes it in place of its
// own (undo gives its own back), another object is wrapped in a new warp
// with it (undo unwraps, and redo puts the same warp back).
#include "commands/objects/WarpCmd.h"
#include "platform/graphics/CWarpMesh.h"

#include <memory>

class WarpApplyCmd : public WarpCmd {
public:
    // No mesh: an empty one, which nothing takes.
    explicit WarpApplyCmd(const OrvelGDI::CWarpMesh* mesh);
    ~WarpApplyCmd() override;
    void DoSelection(Selection& selection) override;
    void Undo() override;
    void Redo() override;

private:
    void SwapOn(WarpObject& warp);

    bool m_created = false;
    OrvelGDI::CWarpMesh m_mesh;
    std::unique_ptr<WarpObject> m_detached;
};
