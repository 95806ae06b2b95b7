#pragma once
// The canvas tool that edits a curve's nodes in place: the selection tool,
// with the poly-curve editor taking the mouse, keys, cursor, status line,
// feedback and node commands whenever it is engaged, so the whole object
// can still be moved, resized and turned by its handles. Where the curve
// comes from is left to the subclasses.
#include "tools/curve/PolyCurveEditor.h"
#include "tools/select/SelectTool.h"

class BezierEditTool : public SelectTool, public PolyCurveEditor {
    VT_DECLARE_DYNAMIC(BezierEditTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    // The selection's rotation handle: its double-click stays the select tool's.
    static constexpr int kModeRotateHandle = 17;

    BezierEditTool();
    ~BezierEditTool() override;

    // PolyCurveEditor
    DrawObject* GetEditedObject() override { return SingleSelectedObject(); }
    void GetStatusPrefix(std::wstring& text) override { SelectionStatusPrefix(text); }
    bool HandleSplit(const O2DPolyCurve&) override { return false; }

    // Tool
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void CancelEdit() override;
    void Activate() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void SnapStartPoint(CPoint& point) override;
    void SnapDragPoint(CPoint& point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    bool HitTest(CPoint client, uint32_t flags) override;
    // 0 (the fill) for one closed curve object, else 2 (the line).
    virtual int GetColourTarget() const;

    void OnNodeCommand(uint32_t id);
    void OnUpdateNodeCommand(CCmdUI* ui);
    void OnClear();

protected:
    bool IsShiftDown() const;
};
