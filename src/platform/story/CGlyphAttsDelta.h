#pragma once
// A change of character (glyph) attributes.

#include "platform/story/CAttsDelta.h"

namespace Story {

class CGlyphAttsDelta : public CAttsDelta {
    VT_DECLARE_SERIAL(CGlyphAttsDelta)
public:
    CGlyphAttsDelta() = default;
    CGlyphAttsDelta(const CGlyphAttsDelta& other) = default;
    CGlyphAttsDelta& operator=(const CGlyphAttsDelta& other) = default;

    // Attributes that a default for new text must not carry from the text it
    // was taken from: the first is dropped, the second set to 0.
    static constexpr int kDroppedForDefaults = 0;
    static constexpr int kClearedForDefaults = 17;
    // The change made fit to serve as the default of new text.
    void AdjustForDefaults();
};

} // namespace Story
