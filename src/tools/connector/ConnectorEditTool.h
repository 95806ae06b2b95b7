#pragma once
// The edit tool of a selected connector: drags either end to another point
// or port (attaching there, or leaving the end free), drags an inner
// segment of an elbow route sideways, and reverses the connector. A move of
// the whole connector takes it off the objects it joined. Each edit is one
// undo step; Escape during an end drag undoes its detach too.
#include "objects/shapes/ConnectorEditor.h"
#include "tools/select/SelectTool.h"

#include <memory>

class CmdTransaction;
class ConnectorPortSnapper;

class ConnectorEditTool : public SelectTool, public ConnectorEditor {
    VT_DECLARE_DYNCREATE(ConnectorEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr uint32_t kCmdReverseCurve = 40271;

    ConnectorEditTool();
    ~ConnectorEditTool() override;

    void OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject) override;
    bool GetStatusText(std::wstring& text) override;
    bool GetCursor(int& cursor) override;
    bool HitTest(CPoint client, uint32_t flags) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    void SnapDragPoint(CPoint& point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void Activate() override;
    void CancelEdit() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;

    // The end under the pointer or being dragged: 0 the start, 1 the end.
    int GetDraggedEnd() const { return m_end; }

    void OnReverseCurve();
    void OnUpdateReverseCurve(CCmdUI* ui);

private:
    static bool IsOwnMode(int mode) { return mode == kEndDragMode || mode == kSegmentDragMode; }
    static bool IsMoveMode(int mode);
    void BeginMoveStep();
    ConnectorObject* GetConnector() const;
    ConnectorPortSnapper Snapper() const;
    // The connector's coordinates to client pixels.
    O2DLtGeneral ConnectorToClient(ConnectorObject& connector) const;
    int HitEnd(ConnectorObject& connector, CPoint client) const;
    void SetWorkingEnd(CPoint point);
    void FinishEndDrag();
    void FinishSegmentDrag();
    void DropWorkingState();

    int m_end = -1;
    std::unique_ptr<CmdTransaction> m_transaction; // an end drag's or a move's, open until its release
    std::unique_ptr<O2DCurve> m_working;           // view coordinates
    bool m_feedbackHidden = false;
};
