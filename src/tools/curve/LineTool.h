#pragma once
// Draws straight lines: a drag from the press point to the release point
// makes a new curve object of one straight segment; Shift keeps its angle on
// a multiple of 15 degrees. A drag from an end handle of the selected curve
// adds a straight segment there, or closes it on its other end.
#include "tools/curve/CurveEndTool.h"

class LineTool : public CurveEndTool {
    VT_DECLARE_DYNCREATE(LineTool)
public:
    static constexpr int kCursorLine = 23032;
    static constexpr int kModeHand = 7;

    bool GetCursor(int& cursor) override;
    bool GetStatusText(std::wstring& text) override;
    void Activate() override;
    void AddContextBarControls() override;
    void DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase) override;
    void SnapStartPoint(CPoint& point) override;
    void SnapDragPoint(CPoint& point) override;
    int OnDragStart(uint32_t flags) override;
    void OnDragMove(uint32_t flags) override;
    int OnDragEnd(uint32_t flags) override;

    // "Line:: Hold |Shift| to constrain. Pos: ..." for the running drag.
    std::wstring MeasurementText();

protected:
    bool FallsBackToSelectHitTest() const override { return false; }
    // A new line on the drag's spread, in its coordinates.
    virtual void CreateLine(CPoint start, CPoint end);
    virtual bool IsShiftDown() const;

private:
    void Extend(bool atStart, CPoint release);
};
