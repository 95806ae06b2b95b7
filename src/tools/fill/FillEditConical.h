#pragma once
// The editor of conical fills and transparencies: handles on the centre and
// on the end (both the first stop's colour), and the stops on the half
// circle that runs from the end 180 degrees round the centre. The last
// stop's handle, opposite the end, turns the fill as its mirror.
#include "tools/fill/FillEdit.h"

class FillEditConical : public FillEdit {
    VT_DECLARE_DYNAMIC(FillEditConical)
public:
    FillEditConical(const OrvelGDI::CFill& fill, KendrelView* view, BaseFillTransEditTool* tool);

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
    O2DDblPoint GetCentre() const { return Control(0); }
    O2DDblPoint GetEnd() const { return Control(1); }

private:
    // The end turned by a stop position (0..10000 is 0 to 180 degrees).
    O2DDblPoint PointAt(int position) const;
    double Radius() const { return (GetEnd() - GetCentre()).Length(); }
    void SetControls(O2DDblPoint centre, O2DDblPoint end);
};
