#pragma once
// One composed line of a column: the story characters it shows, where it
// stands, its glyph runs in visual order and the box of each character, from
// which carets and hit tests are answered. Measures are in document units,
// y growing downwards.

#include "platform/geometry/O2DDblRect.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphPlaceHolder.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CParaAtts.h"

#include <cstdint>
#include <vector>

namespace Story {

class CFont;

struct CLineRun {
    const CFont* font = nullptr;
    Kernel::CPtr<const CGlyphAtts> atts;
    double size = 0;
    uint8_t level = 0;
    size_t start = 0;  // story offsets of the characters it shows
    size_t end = 0;
    double left = 0;  // absolute
    double width = 0;
    std::vector<uint32_t> glyphs;
    std::vector<double> x;  // pen position of each glyph, absolute
    std::vector<double> y;  // offset of each glyph from the baseline, up
    Kernel::CPtr<CGlyphPlaceHolder> object;  // for a run that is an object standing in the text
    bool marker = false;  // a list paragraph's marker, not a mark of the text
    // A floating object: where composition put its box's top-left, and the
    // box's size (a click in it hits the object).
    bool floating = false;
    double floatLeft = 0;
    double floatTop = 0;
    double floatWidth = 0;
    double floatHeight = 0;
};

struct CLine {
    size_t start = 0;  // story offsets; end includes a paragraph end shown by the line
    size_t end = 0;
    size_t paragraph = 0;
    Kernel::CPtr<const CParaAtts> para;  // the paragraph's resolved attributes
    bool paragraphStart = false;
    bool paragraphEnd = false;
    bool endsWithMark = false;  // the last offset is the paragraph end character
    bool columnBreak = false;   // the line ends where a column break stands
    uint8_t baseLevel = 0;
    double left = 0;   // the stretch the line was fitted into
    double right = 0;
    double top = 0;
    double baseline = 0;
    double bottom = 0;
    double ascent = 0;
    double descent = 0;
    std::vector<CLineRun> runs;
    // Marks that show no story characters of their own (each run starts and
    // ends at the offset it stands for): a list paragraph's marker before its
    // first line (its runs first), tab leaders and, where the layout shows
    // them, formatting marks.
    std::vector<CLineRun> markRuns;
    // Per character of [start, end): its box across the line and level.
    std::vector<double> charLeft;
    std::vector<double> charRight;
    std::vector<uint8_t> charLevel;

    bool Contains(size_t offset) const { return offset >= start && offset < end; }
    // Where a caret before the character at the offset stands (the line's
    // end for `end`).
    double CaretX(size_t offset) const;
    // The offset whose caret is nearest to x.
    size_t OffsetAt(double x) const;
    // The box of the characters of [from, to) on this line, across it and
    // from its top to its bottom (pieces of mixed directions may stand apart:
    // their whole box); false when none of them is on the line.
    bool GetRangeBox(size_t from, size_t to, O2DDblRect& box) const;
};

} // namespace Story
