#pragma once
// Traces the dark pixels of a mask into closed outlines (curves fitted by
// potrace). Outlines of holes run the other way round than their outer
// outline, so both even-odd and winding fills give the holes back.

#include <cstdint>
#include <vector>

class O2DLtBase;
class O2DPolyCurve;
class O2DPolyPolygon;
namespace Kernel {
class CBaseBitmap;
}

class TracerEngine {
public:
    struct Options {
        // Specks of at most this many pixels are dropped.
        int speckle = 2;
        // Corner threshold: 0 keeps every corner sharp (polygons), 1.3334 rounds everything.
        double cornerThreshold = 1.0;
        // Joins consecutive curves that fit within this tolerance (pixels); 0 never joins.
        double optimiseTolerance = 0.2;
    };

    // Takes the mask: a pixel is traced where its colour (through the palette
    // of a palette layout) is dark, under half intensity. `palette` (colour
    // values, red low) overrides the bitmap's own palette when given.
    // False for an empty bitmap or an unknown layout.
    bool Initialise(const Kernel::CBaseBitmap& mask, const uint32_t* palette = nullptr, int paletteSize = 0);
    bool IsInitialised() const { return m_width > 0; }

    // Appends the traced outlines as closed sub-curves. Points are in pixel
    // units (the top-left corner of the mask at 0, 0, y downwards), mapped by
    // `map` when given. False when not initialised or tracing failed; a mask
    // without dark pixels traces to nothing and answers true.
    bool QuickTrace(O2DPolyCurve& out, const O2DLtBase* map = nullptr) const;
    bool QuickTrace(O2DPolyCurve& out, const O2DLtBase* map, const Options& options) const;
    // The same as polygons, the curves flattened to within `tolerance` (in mapped units).
    bool QuickTrace(O2DPolyPolygon& out, const O2DLtBase* map, double tolerance) const;

private:
    int m_width = 0;
    int m_height = 0;
    int m_wordsPerLine = 0;
    std::vector<unsigned long> m_words;
};
