#pragma once
// Draws one imposed sheet: each placed page as white paper with the spread's
// objects clipped to the placed area, then the crop marks in black.
namespace OrvelGDI {
class CRenderContext;
}
class BasePaginate;

class SheetRenderer {
public:
    static constexpr double kMarkWidth = 720; // 1/100 inch

    // The context's view transform maps sheet coordinates to the device.
    // Without paper, the pages are not whitened first (a colour census).
    static void Draw(const BasePaginate& paginator, int sheet, OrvelGDI::CRenderContext& rc, bool paper = true);
};
