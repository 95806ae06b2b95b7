#pragma once
// Draws free-hand lines: the mouse path of a drag is smoothed into a Bezier
// curve and becomes a new curve object, closed when the drag ends where it
// began. A drag from an end handle of the selected curve extends it.
#include "tools/curve/CurveEndTool.h"

#include <vector>

class O2DCurve;

class FreehandTool : public CurveEndTool {
    VT_DECLARE_DYNCREATE(FreehandTool)
public:
    static constexpr int kCursorFreehand = 23027;
    static constexpr int kModeHand = 7;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void Activate() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void SnapDragPoint(CPoint& point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;

    const std::vector<CPoint>& GetRecordedPoints() const { return m_points; }
    // The recorded points, cleaned and fitted; false when fewer than two
    // distinct points remain.
    bool FitRecordedPoints(bool closed, O2DCurve& curve);

protected:
    bool FallsBackToSelectHitTest() const override { return true; }
    // At the end of a new line's drag; the points are on the drag's spread.
    virtual void CreateFreehandObject(bool closed);
    // The handle-sized square round the press point (view coordinates).
    bool NearPress(CPoint paper) const;

private:
    std::vector<CPoint> m_points;
    CPoint m_lastPoint;
};
