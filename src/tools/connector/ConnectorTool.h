#pragma once
// Draws a new connector by a click-drag; an end pressed or released on a
// connection port attaches to it. "Connector Tool" draws straight
// connectors, "Elbow Connector Tool" elbow routes that pass around the
// objects between the ends. The marks of the ports near the pointer and of
// the port it would snap to show while hovering and dragging.
#include "objects/shapes/ConnectorDraft.h"
#include "objects/shapes/ConnectorEditor.h"
#include "tools/select/SelectTool.h"

class ConnectorTool : public SelectTool, public ConnectorEditor {
    VT_DECLARE_DYNCREATE(ConnectorTool)
public:
    static constexpr int kCursorDraw = 23017;
    static constexpr int kCursorGuideDrag = 21186;
    static constexpr int kGuideDragMode = 7;

    ConnectorRouteType GetRouteType() const { return m_draft.GetRouteType(); }
    void SetRouteType(ConnectorRouteType type) { m_draft.SetRouteType(type); }
    const ConnectorDraft& GetDraft() const { return m_draft; }

    // Any change of the document may take away the objects whose ports show.
    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetStatusText(std::wstring& text) override;
    bool GetCursor(int& cursor) override;
    bool SelectEditTool(bool, bool) override { return false; }
    bool CountsAsPointerTool() const override { return false; }
    bool HitTest(CPoint client, uint32_t flags) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    // The press and the pointer snap onto a port within reach.
    void SnapStartPoint(CPoint& point) override { SnapDragPoint(point); }
    void SnapDragPoint(CPoint& point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void Activate() override;
    void Deactivate() override;
    void CancelEdit() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;

private:
    static bool IsDrawMode(int mode) { return mode == kDrawMode || mode == kEndDragMode; }
    void RefreshHover(CPoint paper);

    ConnectorDraft m_draft;
};
