#pragma once
// The extent of a line of text in document units: its advance width and the
// font's ascent and descent above and below the baseline.

namespace OrvelGDI {

struct CTextExtent {
    double width = 0;
    double ascent = 0;
    double descent = 0;

    // The height of a line cell, as a single line of text takes it.
    double Height() const { return ascent + descent; }
};

} // namespace OrvelGDI
