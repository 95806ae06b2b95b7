#pragma once
// The edit tool of a selected hotspot: the selection tool's move, resize
// and rotate for the hotspot as a whole, plus node editing. A press on a
// node drags it, a drag on an edge moves both its ends, a double-click on
// an edge inserts a node and on a node deletes it; Tab steps through the
// nodes and Delete removes the chosen one. Each change is one undo step.
#include "tools/select/SelectTool.h"

#include <vector>

class HotSpot;

class HotSpotEditTool : public SelectTool {
    VT_DECLARE_DYNCREATE(HotSpotEditTool)
public:
    enum : int {
        kHitNode = 32,
        kHitEdge = 33,
        kNodeDrag = 34,
        kEdgeDrag = 35,
        kNodeInsert = 36,
    };
    static constexpr int kCursorNode = 23029;
    static constexpr int kCursorEdge = 23028;
    // Client pixels: the node squares and the edge tolerance.
    static constexpr int kNodeSize = 6;
    static constexpr uint32_t kVkTab = 0x09, kVkDelete = 0x2E;

    bool GetCursor(int& cursor) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void CancelEdit() override;
    void Activate() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    bool HitTest(CPoint client, uint32_t flags) override;

    int GetSelectedNode() const { return m_selectedNode; }
    int GetActiveNode() const { return m_activeNode; }

private:
    static bool IsNodeMode(int mode) { return mode >= kNodeDrag && mode <= kNodeInsert; }
    HotSpot* GetHotSpot() const;
    CPoint ToNodes(CPoint paper) const;
    int32_t NodeSize() const;
    std::vector<CPoint> DraggedNodes() const;
    void DeleteNode();
    void SelectNextNode(bool backwards);

    int m_activeNode = 0;
    int m_selectedNode = 0;
    int m_edgeStart = -1;
    int m_edgeEnd = -1;
    std::vector<CPoint> m_saved;
    bool m_feedbackHidden = false;
};
