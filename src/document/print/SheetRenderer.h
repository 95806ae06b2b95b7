#pragma once
// Draws one imposed sheet: each placed page as white paper with the spread's
// objects clipped to the placed area, then the crop marks in black and the
// page marks the print settings ask for: registration marks at the middle of
// each side, a bar of process colours along the bottom left and a bar of
// greys along the bottom right, outside the pages.
#include "platform/geometry/CPoint.h"
#include "platform/geometry/CRect.h"

#include <array>
#include <cstdint>

namespace OrvelGDI {
class CRenderContext;
}
class BasePaginate;

// The marks besides the crop marks.
struct PageMarkOptions {
    bool regMarks = false;
    bool regMarksNegative = false; // white on a black disc
    bool colourBar = false;
    bool shadeBar = false;
};

class SheetRenderer {
public:
    static constexpr double kMarkWidth = 720; // 1/100 inch
    static constexpr int32_t kRegMarkRadius = 4500; // 1/16 inch
    static constexpr int32_t kPatch = 9000;         // a bar's square, 1/8 inch
    static constexpr int32_t kMarkGap = 3600;       // between the pages and the marks

    // The context's view transform maps sheet coordinates to the device.
    // Without paper, the pages are not whitened first (a colour census).
    static void Draw(const BasePaginate& paginator, int sheet, OrvelGDI::CRenderContext& rc, bool paper = true,
                     const PageMarkOptions& marks = {});
    // Where the page marks go: round the pages and their bleed (the crop
    // marks' data area, else the placed pages); empty for an empty sheet.
    static CRect GetMarkedArea(const BasePaginate& paginator, int sheet);
    // The centres of the four registration marks: top, bottom, left, right.
    static std::array<CPoint, 4> GetRegMarkCentres(const CRect& area);
    // The colour bar's first square and the grey bar's last (darkest) one.
    static CRect GetColourBarPatch(const CRect& area, int index);
    static CRect GetShadeBarPatch(const CRect& area, int index);
    static constexpr int kColourPatches = 7;
    static constexpr int kShadePatches = 10;
};
