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
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    uint32_t rgb = 0;  // red in the low byte

    // Takes the values the change sets.
    void Apply(const CAttsDelta& change);
    // The em size in units of 1/unitsPerInch inch.
    double SizeIn(int unitsPerInch) const { return sizeHundredths / 7200.0 * unitsPerInch; }
    bool operator==(const CGlyphAtts& other) const;
};

} // namespace Story
