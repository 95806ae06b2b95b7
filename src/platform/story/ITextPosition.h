#pragma once
// A place in a story, as far as the settings read it: whether it is a real
// position, and the attributes of the text there as changes from the
// engine's defaults. The text engine's positions implement it.

#include "platform/kernel/CRefCount.h"

namespace Story {

class CGlyphAttsDelta;
class CParaAttsDelta;

class ITextPosition {
public:
    virtual ~ITextPosition() = default;
    virtual bool HasPosition() const = 0;
    // New objects each time (the caller may change them); null when the
    // position has none.
    virtual Kernel::CPtr<CParaAttsDelta> GetParaAtts() const = 0;
    virtual Kernel::CPtr<CGlyphAttsDelta> GetGlyphAtts() const = 0;
};

} // namespace Story
