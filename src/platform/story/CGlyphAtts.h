#pragma once
// The glyph attributes of text with every value resolved: the defaults, the
// paragraph's style, the run's character style and the run's own change laid
// over one another. Immutable once shared.

#include "platform/kernel/CRefCount.h"

#include <cstdint>
#include <string>

namespace Story {

class CAttsDelta;

class CGlyphAtts : public Kernel::CRefCount {
public:
    std::wstring fontName = L"DejaVu Sans";
    std::string language;  // empty: no language
    int sizeHundredths = 1200;
    int trackingThousandths = 0;
    int baselineShiftHundredths = 0;
    enum Position { kNormal = 0, kSuperscript = 1, kSubscript = 2 };
    int position = kNormal;
    enum Caps { kAsTyped = 0, kAllCaps = 1, kSmallCaps = 2 };
    int caps = kAsTyped;
    int skewTenths = 0;  // within 60 degrees either way
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    bool badGlyph = false;  // no installed font shows the glyph
    // How an object standing here shows (GlyphAttNo::kObjectWrapTopBottom and on).
    bool objectWrapTopBottom = false;
    bool floatingAsIcon = false;
    bool objectAsIcon = false;
    uint32_t rgb = 0;  // red in the low byte

    // Takes the values the change sets.
    void Apply(const CAttsDelta& change);
    // The em size in units of 1/unitsPerInch inch.
    // The size glyphs are drawn at: smaller above or below the line.
    double SizeIn(int unitsPerInch) const { return sizeHundredths / 7200.0 * unitsPerInch * PositionScale(); }
    // How far the baseline rises (below 0: falls), the position's own shift included.
    double BaselineShiftIn(int unitsPerInch) const;
    // How far right a glyph leans per unit of height above its baseline.
    double SkewSlope() const;
    double PositionScale() const { return position == kNormal ? 1.0 : kPositionScale; }
    // Superscript and subscript glyphs are this part of the size; small
    // capitals of lower-case letters that part of it.
    static constexpr double kPositionScale = 0.583;
    static constexpr double kSmallCapsScale = 0.7;
    bool operator==(const CGlyphAtts& other) const;
};

} // namespace Story
