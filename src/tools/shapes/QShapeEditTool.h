#pragma once
// The edit tool of a selected QuickShape: the selection tool's behaviour
// plus a round handle for each adjustment of the shape, outside its box,
// dragged along a track to change the adjustment live; the finished drag
// is one "Edit QuickShape" step. A double-click on a handle resets all
// adjustments; Lock Geometry keeps corner-like adjustments fixed in size.
#include "tools/select/SelectTool.h"
#include "tools/shapes/QuickShapeHandleDrag.h"

class CCmdUI;
class QuickShape;

class QShapeEditTool : public SelectTool {
    VT_DECLARE_DYNCREATE(QShapeEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr int kHitHandle = 32;
    static constexpr int kCursorHandle = 23047;
    static constexpr uint32_t kCmdResetParameters = 41135;
    static constexpr uint32_t kCmdLockGeometry = 41134;

    QShapeEditTool();
    ~QShapeEditTool() override;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void CancelEdit() override;
    void Activate() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    // Client pixels the object bar keeps below the shape: clear of its bottom tracks.
    int GetObjectBarMargin() const;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    bool HitTest(CPoint client, uint32_t flags) override;

    int GetHandleIndex() const { return m_handles.GetHandle(); }
    void OnResetParameters();
    void OnLockGeometry();
    void OnUpdateLockGeometry(CCmdUI* ui);

private:
    // The selected QuickShape; empty without one.
    QuickShape* GetShape() const;
    QuickShapeHandleDrag::Target GetTarget() const;

    QuickShapeHandleDrag m_handles{*this};
};
