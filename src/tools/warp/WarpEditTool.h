#pragma once
// Edits the mesh of a warped object on the page: a press on the mesh
// selects and drags its junctions, their handles and its curves, marks a
// place for a new junction line, or drags a marquee over junctions; the
// context bar adds junction lines, sets node types, resets the mesh, hides
// the mesh, shows a grid of the warp and takes the warp off. Each finished
// edit is one undoable step; off the mesh the tool selects as the selection
// tool does. Filled objects above the warped one keep the mesh out of reach.
#include "tools/select/SelectTool.h"
#include "tools/warp/MeshEditor.h"

#include <memory>

class WarpObject;

class WarpEditTool : public SelectTool {
    VT_DECLARE_DYNCREATE(WarpEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    enum : int { kOnMesh = 33, kMeshClick = 34, kMeshDrag = 35 };
    enum : uint32_t {
        kCmdDisableWarp = 41454,
        kCmdPresetWarps = 40466,
        kCmdAddNode = 41538,
        kCmdDeleteNodes = 41541,
        kCmdSharp = 41539,
        kCmdSmooth = 41544,
        kCmdSymmetric = 41545,
        kCmdHideMesh = 41540,
        kCmdShowGrid = 41543,
        kCmdResetMesh = 41542,
        kCmdWarpFills = 41546,
        kCmdConvertToCurves = 41537,
        kCmdCreateObjectStyle = 41067,
    };
    // Pixels from a junction, handle or curve that count as on it.
    static constexpr int kHitPixels = 4;
    // Grid points per mesh cell each way: at rest and while dragging.
    static constexpr int kGridFine = 20;
    static constexpr int kGridCoarse = 10;

    WarpEditTool();
    ~WarpEditTool() override;

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void CancelEdit() override;
    // Delete takes the selected junctions out while the mesh is edited.
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void Activate() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    bool HitTest(CPoint client, uint32_t flags) override;

    // The single selected object when it is a warp.
    WarpObject* GetWarp() const;
    MeshEditor& GetEditor() { return m_editor; }
    int GetHitItem() const { return m_hitItem; }
    bool IsMeshVisible() const { return m_meshVisible; }
    void SetMeshVisible(bool visible);
    bool IsGridShown() const { return m_showGrid; }
    // The warped grid points, in the object's coordinates: `perCell` points
    // each way in every cell of the mesh.
    static std::vector<O2DDblPoint> GridPoints(const OrvelGDI::CWarpMesh& mesh, int perCell);
    // Records the finished edit as one undo step (not a selection or a
    // marquee): the mesh before it is the snapshot.
    void CommitMeshEdit(int operation);

    // Command handlers.
    void OnDisableWarp();
    void OnAddNode();
    void OnDeleteNodes();
    void OnSharp() { SetSmoothness(MeshEditor::kSharp); }
    void OnSmooth() { SetSmoothness(MeshEditor::kSmooth); }
    void OnSymmetric() { SetSmoothness(MeshEditor::kSymmetric); }
    void OnHideMesh() { SetMeshVisible(!m_meshVisible); }
    void OnShowGrid();
    void OnResetMesh();
    void OnWarpFills();
    void OnConvertToCurves();
    void OnUpdateSingleWarp(CCmdUI* ui);
    void OnUpdateAddNode(CCmdUI* ui);
    void OnUpdateDeleteNodes(CCmdUI* ui);
    void OnUpdateSharp(CCmdUI* ui) { UpdateSmoothness(ui, MeshEditor::kSharp); }
    void OnUpdateSmooth(CCmdUI* ui) { UpdateSmoothness(ui, MeshEditor::kSmooth); }
    void OnUpdateSymmetric(CCmdUI* ui) { UpdateSmoothness(ui, MeshEditor::kSymmetric); }
    void OnUpdateHideMesh(CCmdUI* ui);
    void OnUpdateShowGrid(CCmdUI* ui);
    void OnUpdateResetMesh(CCmdUI* ui);
    void OnUpdateWarpFills(CCmdUI* ui);

private:
    bool InWarpMode() const { return m_dragMode >= kOnMesh && m_dragMode <= kMeshDrag; }
    // A client point in the warp's own coordinates.
    O2DDblPoint ToObject(CPoint client) const;
    O2DDblPoint PaperToObject(CPoint paper) const;
    double Tolerance() const;
    void TakeSnapshot();
    // An edit made on a copy of the mesh, put on the object and recorded.
    template <class Edit>
    void EditMesh(int operation, Edit edit);
    void SetSmoothness(int smoothness);
    void UpdateSmoothness(CCmdUI* ui, int smoothness);
    void InvalidateWarpArea();
    void DrawMesh(OrvelGDI::CRenderContext& rc, int gridPerCell);

    MeshEditor m_editor;
    int m_hitItem = MeshEditor::kNothing;
    bool m_showGrid = false;
    bool m_meshVisible = true;
    bool m_meshChanged = false;
    std::unique_ptr<OrvelGDI::CWarpMesh> m_snapshot;
};
