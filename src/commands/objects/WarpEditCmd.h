#pragma once
// Keeps the mesh a warped object had before the warp tool edits it (or an
// envelope preset reshapes it); undo and redo swap the kept mesh with the
// object's. The first run only records: the tool edits the live mesh after.
#include "commands/objects/WarpCmd.h"
#include "platform/graphics/CWarpMesh.h"

class WarpEditCmd : public WarpCmd {
public:
    WarpEditCmd(int kind, const OrvelGDI::CWarpMesh& mesh) : WarpCmd(kind), m_mesh(mesh) {}
    void DoSelection(Selection& selection) override { SetSelection(selection); }
    void Undo() override { SwapMesh(); }
    void Redo() override { SwapMesh(); }

    // Swaps the kept mesh with the mesh of the selection's one warped object.
    virtual void SwapMesh();
    // The warp's mesh and the kept one change places; false when the warp has none.
    static bool SwapWith(WarpObject& warp, OrvelGDI::CWarpMesh& mesh);

private:
    OrvelGDI::CWarpMesh m_mesh;
};
