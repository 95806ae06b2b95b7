#pragma once
// The fields of one layer effect, listed once per effect class and walked by
// visitors that store, read, compare and scale them.

#include <cstdint>

#include "platform/kernel/CRefCount.h"
#include "platform/raster/effects/EffectGradient.h"

namespace OrvelGDI {
class CLtBitmap;
}

class EffectFieldVisitor {
public:
    virtual ~EffectFieldVisitor() = default;
    // A length in pixels at the effects' reference resolution; scaling changes it.
    virtual void Length(const wchar_t* name, double& value) = 0;
    virtual void Number(const wchar_t* name, double& value) = 0;
    virtual void Integer(const wchar_t* name, int32_t& value) = 0;
    virtual void Flag(const wchar_t* name, bool& value) = 0;
    // A colour value, blue in the low byte, then green, then red.
    virtual void Colour(const wchar_t* name, uint32_t& value) = 0;
    // A picture the effect uses (a pattern or map), null when none; shared
    // between copies and never changed in place.
    virtual void Picture(const wchar_t* /*name*/, Kernel::CPtr<OrvelGDI::CLtBitmap>& /*value*/) {}
    virtual void Gradient(const wchar_t* /*name*/, EffectGradient& /*value*/) {}
};
