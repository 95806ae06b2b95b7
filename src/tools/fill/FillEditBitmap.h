#pragma once
// The editor of bitmap fills and transparencies: the picture tiles the
// parallelogram centred on the origin p0 with the half-axes p1 - p0 and
// p2 - p0. Three white handles move the tile (p0), set its width and angle
// (p1), and its height and skew (p2). It has no colour stops.
#include "tools/fill/FillEdit.h"

class FillEditBitmap : public FillEdit {
    VT_DECLARE_DYNAMIC(FillEditBitmap)
public:
    FillEditBitmap(const OrvelGDI::CFill& fill, KendrelView* view, BaseFillTransEditTool* tool);

    bool IsBitmapEditor() const override { return true; }
    void Draw(OrvelGDI::CRenderContext& rc) override;
    void Invalidate() override;
    int BeginDrag(uint32_t flags) override;
    void DragMove(uint32_t flags) override;
    int GetDropCursor(const OrvelGDI::CColour& colour, CPoint client) override;
    bool CanEditFill(const OrvelGDI::CFill& fill) const override;
    std::wstring GetStatusText() const override;
    std::vector<O2DDblPoint> HandlePoints() const override;
    // No stops: colours are refused.
    int StopOfHandle(int) const override { return -1; }
    bool DropColour(const OrvelGDI::CColour&, CPoint) override { return false; }
    bool ApplyColour(const OrvelGDI::CColour&) override { return false; }
    bool ApplyTint(short) override { return false; }
    // Height over width of the picture; 1 without one.
    double GetAspect() const override;
    virtual void DrawTileHandles(OrvelGDI::CRenderContext& rc);

    Axes GetAxes() const { return {Control(0), Control(1), Control(2)}; }

private:
    std::vector<O2DDblPoint> Corners() const;
};
