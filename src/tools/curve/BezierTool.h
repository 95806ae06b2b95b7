#pragma once
// The pen: draws a new curve node after node, each joined to the last by a
// straight, symmetric Bezier or smart segment, or extends the selected
// curve from one of its free ends. Every press on the page belongs to the
// poly-curve editor in its creation mode: the pen never selects or moves
// objects. The kind of segment is kept as a user setting.
#include "tools/curve/PolyCurveEditor.h"
#include "tools/select/SelectTool.h"

class BezierTool : public SelectTool, public PolyCurveEditor {
    VT_DECLARE_DYNCREATE(BezierTool)
    VT_DECLARE_MESSAGE_MAP()
public:
    static constexpr const wchar_t* kSegmentSetting = L"PolyCurve Tool Creation Mode";

    BezierTool();
    ~BezierTool() override;

    // PolyCurveEditor
    DrawObject* GetEditedObject() override { return SingleSelectedObject(); }
    void GetStatusPrefix(std::wstring& text) override { SelectionStatusPrefix(text); }
    // A curve to extend has at least one sub-curve.
    bool GetCurve(O2DPolyCurve& curve) override;
    // Splitting never makes a second object here.
    bool HandleSplit(const O2DPolyCurve&) override { return true; }

    // Tool
    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    bool SelectEditTool(bool, bool) override { return false; }
    void OnKeyUp(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags) override;
    void CancelEdit() override;
    void Activate() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void SnapStartPoint(CPoint& point) override;
    void SnapDragPoint(CPoint& point) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;
    void OnDoubleClick(uint32_t flags, CPoint paper) override;
    bool HitTest(CPoint client, uint32_t flags) override;
    bool CountsAsPointerTool() const override { return false; }
    int GetColourTarget() const { return 2; }

    void OnCurveCommand(uint32_t id);
    void OnUpdateCurveCommand(CCmdUI* ui);
};
