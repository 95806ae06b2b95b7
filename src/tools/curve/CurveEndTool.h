#pragma once
// The base of the freehand and line tools: a drag draws a new curve object,
// and with a curve object selected each free end of its open sub-curves
// shows a small handle; a drag from a handle extends that sub-curve, and a
// release on the sub-curve's other end closes it. Each extension is one
// "Edit Curve" undo step.
#include "tools/select/SelectTool.h"

#include <vector>

class O2DCurve;
class PolyCurveObject;
class Spread;

class CurveEndTool : public SelectTool {
    VT_DECLARE_DYNAMIC(CurveEndTool)
public:
    enum : int { kModeOverHandle = 32, kModeNew = 33, kModeExtendStart = 34, kModeExtendEnd = 35 };
    static constexpr int kCursorExtend = 23033;
    static constexpr int kCursorClose = 23034;
    // Client pixels across an end handle.
    static constexpr int kHandlePixels = 6;

    bool SelectEditTool(bool, bool) override { return false; }
    void CancelEdit() override;
    void Deactivate() override;
    void OnButtonDown(uint32_t flags, CPoint point) override;
    bool HitTest(CPoint client, uint32_t flags) override;
    void UpdateHover(uint32_t flags, CPoint point) override;
    void AfterDragEnd() override {}
    bool CountsAsPointerTool() const override { return false; }
    int GetColourTarget() const { return 2; }

    // The handle under the pointer or being dragged: 0 start, 1 end, -1 none.
    int GetHandleEnd() const { return m_handleEnd; }
    int GetHandleCurve() const { return m_handleCurve; }

protected:
    static bool IsOwnMode(int mode) { return mode >= kModeOverHandle && mode <= kModeExtendEnd; }
    // Without a handle under the pointer: the select tool's hit test (true)
    // or nothing (false).
    virtual bool FallsBackToSelectHitTest() const = 0;
    PolyCurveObject* SelectedCurve() const;
    // The handles of the selected curve object, in its own coordinates.
    void RefreshEndHandles();
    // The point (the object's coordinates) lies in that handle of the sub-curve.
    bool InHandle(int end, int curve, CPoint onObject) const;
    CPoint ViewToObject(CPoint paper) const;
    Spread* SpreadUnder(CPoint paper) const;
    int32_t HandleSize() const;
    // The new sub-curve replaces the old one of the selected curve object as
    // one undo step.
    void ReplaceSubCurve(int curve, const O2DCurve& replaced);
    // Closes a sub-curve whose ends met: one end is put exactly on the other.
    static void CloseOnto(O2DCurve& curve, bool firstOntoLast);
    void DrawEndHandles(OrvelGDI::CRenderContext& rc, bool erase, uint32_t outline);

    std::vector<CRect> m_startHandles;
    std::vector<CRect> m_endHandles;
    int m_handleEnd = -1;
    int m_handleCurve = -1;
    Spread* m_dragSpread = nullptr;
};
