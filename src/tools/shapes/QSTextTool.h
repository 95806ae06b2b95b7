#pragma once
// The edit tool of a shaped text frame: the frame's text is edited in place
// as in any text frame, and the frame's outline has the QuickShape handles
// and Lock Geometry. A finished handle drag is one "Edit Shaped Frame"
// step; Escape during it puts the frame back. A double-click on a handle
// is left to the frame (it selects text there).
#include "tools/shapes/QuickShapeHandleDrag.h"
#include "tools/textedit/FrameEditTool.h"

class CCmdUI;
class ShapedFrame;

class QSTextTool : public FrameEditTool {
    VT_DECLARE_DYNCREATE(QSTextTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    // Drag mode: an adjustment handle of the frame is under the pointer.
    static constexpr int kHitHandle = 132;

    QSTextTool();
    ~QSTextTool() override;

    int GetHandleIndex() const { return m_handles.GetHandle(); }
    // Client pixels the object bar keeps below the frame: clear of its bottom tracks.
    int GetObjectBarMargin() const;
    void OnLockGeometry();
    void OnUpdateLockGeometry(CCmdUI* ui);

    bool HitTest(CPoint client, uint32_t flags) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void CancelEdit() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;

private:
    // The selected shaped frame when it has a shape; null otherwise.
    ShapedFrame* GetShapedFrame() const;
    QuickShapeHandleDrag::Target GetTarget() const;

    QuickShapeHandleDrag m_handles{*this};
};
