#pragma once
// The edit tool of a selected QuickShape: the selection tool's behaviour
// plus a round handle for each adjustment of the shape, outside its box,
// dragged along a track to change the adjustment live; the finished drag
// is one "Edit QuickShape" step. A double-click on a handle resets all
// adjustments; Lock Geometry keeps corner-like adjustments fixed in size.
#include "tools/select/SelectTool.h"

#include <memory>

class CCmdUI;
class O2DQuickShape;
struct O2DQuickShapeParam;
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

    int GetHandleIndex() const { return m_handle; }
    void OnResetParameters();
    void OnLockGeometry();
    void OnUpdateLockGeometry(CCmdUI* ui);

protected:
    // The object whose adjustments the handles change, and its shape.
    virtual DrawObject* GetTarget() const;
    virtual const O2DQuickShape* GetLibraryShape(DrawObject& target) const;
    virtual void SetTargetParam(DrawObject& target, int index, const O2DQuickShapeParam& param);
    virtual const wchar_t* GetEditName() const;
    virtual bool ResetsOnDoubleClick() const { return true; }
    virtual void ResetTarget(Selection& selection, DrawObject& target);
    virtual bool ToggleTargetLock(Selection& selection, DrawObject& target);

private:
    // A paper point in the target's own coordinates.
    CPoint ToShape(CPoint paper) const;
    int32_t Pixels(int count) const;
    CRect ShapeBox() const;

    int m_handle = -1;
    std::unique_ptr<DrawObject> m_saved;
};
