#pragma once
// The edit tool of a curved text frame: everything the frame edit tool does
// (typing in the frame, moving, resizing and turning it), and the frame's
// outline edited node by node with the poly-curve editor. The two take
// turns: a node operation leaves text editing, a drag from the text enters
// it again. Every outline change is one undo step that keeps the frame's
// place on the page.
#include "tools/curve/PolyCurveEditor.h"
#include "tools/textedit/FrameEditTool.h"

class CurveFrame;

class CurveFrameTool : public FrameEditTool, public PolyCurveEditor {
    VT_DECLARE_DYNCREATE(CurveFrameTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    // Drag modes above the frame edit tool's: the pointer over a part of
    // the outline (or a node press not yet dragged), and a node drag.
    enum : int { kLastFrameMode = 42, kCurveEdit = 43, kCurveEditDrag = 44 };
    static constexpr int kModeRotateHandle = 17;

    CurveFrameTool();
    ~CurveFrameTool() override;

    bool IsEditingCurve() const { return m_dragMode == kCurveEdit || m_dragMode == kCurveEditDrag; }
    // Text editing, unless the whole frame is selected as an object.
    bool IsTextEditActive() const { return IsTextEditing(); }
    void BeginTextEditing();
    void EndTextEditing();
    CurveFrame* GetCurveFrame() const;

    // --- PolyCurveEditor ---
    DrawObject* GetEditedObject() override;
    void GetStatusPrefix(std::wstring& text) override { SelectionStatusPrefix(text); }
    bool GetCurve(O2DPolyCurve& curve) override;
    // The frame keeps one outline: a split is applied to it as it is.
    bool HandleSplit(const O2DPolyCurve&) override { return false; }
    void CommitCurve(int reason, const O2DPolyCurve& curve) override;

    // --- TextEditTool ---
    DrawObject* GetEditedObject() const override { return FrameEditTool::GetEditedObject(); }

    // --- Tool ---
    // While the outline is edited the node commands come before the text's
    // (Clear deletes nodes then, not text).
    bool OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo = nullptr) override;
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void CancelEdit() override;
    void Activate() override;
    void AddContextBarControls() override;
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

    void OnNodeCommand(uint32_t id);
    void OnUpdateNodeCommand(CCmdUI* ui);
    void OnClear();

private:
    bool IsShiftDown() const;
    // The selection's area, so that the frame's handles and text highlight redraw.
    void InvalidateSelectionArea();
};
