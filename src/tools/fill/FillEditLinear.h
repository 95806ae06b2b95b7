#pragma once
// The editor of linear fills and transparencies: one handle per colour stop
// along the line from the start to the end control point. Dragging the
// first or last handle moves that end; an intermediate handle slides its
// stop along the line; a drag off the handles moves the end.
#include "tools/fill/FillEdit.h"

class FillEditLinear : public FillEdit {
    VT_DECLARE_DYNAMIC(FillEditLinear)
public:
    FillEditLinear(const OrvelGDI::CFill& fill, KendrelView* view, BaseFillTransEditTool* tool);

    void SetFill(const OrvelGDI::CFill& fill) override;
    void Draw(OrvelGDI::CRenderContext& rc) override;
    void Invalidate() override;
    void OnKeyDown(uint32_t key) override;
    int BeginDrag(uint32_t flags) override;
    void DragMove(uint32_t flags) override;
    bool DropColour(const OrvelGDI::CColour& colour, CPoint client) override;
    bool ApplyColour(const OrvelGDI::CColour& colour) override;
    bool ApplyTint(short tint) override;
    bool CanEditFill(const OrvelGDI::CFill& fill) const override;
    std::wstring GetStatusText() const override;
    std::optional<int> GetStopPosition(O2DDblPoint point) const override;
    bool IsOnFillLine(O2DDblPoint point, double tolerance) const override;
    std::vector<O2DDblPoint> HandlePoints() const override;

    O2DDblPoint GetStartPoint() const { return Control(0); }
    O2DDblPoint GetEndPoint() const { return Control(1); }

private:
    void SetControls(O2DDblPoint start, O2DDblPoint end);
    bool RecolourClamped(const OrvelGDI::CColour* colour, std::optional<short> tint);
};
