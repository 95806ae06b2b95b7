#pragma once
// The editor of elliptical fills and transparencies: handles on the centre
// (the first stop's colour), on the ends of the two axes (both the last
// stop's colour) and on the intermediate stops along the first axis.
#include "tools/fill/FillEdit.h"

class FillEditEllipse : public FillEdit {
    VT_DECLARE_DYNAMIC(FillEditEllipse)
public:
    FillEditEllipse(const OrvelGDI::CFill& fill, KendrelView* view, BaseFillTransEditTool* tool);

    void Draw(OrvelGDI::CRenderContext& rc) override;
    void Invalidate() override;
    void OnKeyDown(uint32_t key) override;
    int BeginDrag(uint32_t flags) override;
    void DragMove(uint32_t flags) override;
    bool CanEditFill(const OrvelGDI::CFill& fill) const override;
    std::wstring GetStatusText() const override;
    std::optional<int> GetStopPosition(O2DDblPoint point) const override;
    bool IsOnFillLine(O2DDblPoint point, double tolerance) const override;

    int StopOfHandle(int handle) const override;
    std::vector<O2DDblPoint> HandlePoints() const override;
    Axes GetAxes() const { return {Control(0), Control(1), Control(2)}; }

private:
    // Points round the ellipse, for drawing and invalidating.
    std::vector<O2DDblPoint> Outline() const;
};
