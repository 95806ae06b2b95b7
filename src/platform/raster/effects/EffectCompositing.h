#pragma once
// Pixel compositing of the effect layers on premultiplied BGRA buffers.

#include <cstddef>
#include <cstdint>

namespace EffectCompositing {

// A blend mode applied to one straight channel (0-1) of the backdrop and the layer.
float Blend(int mode, float backdrop, float layer);

// Lays a flat colour (blue in the low byte) over `n` pixels of `dst` through
// the coverage `mask` times opacity (0-255). With `atop` the result keeps
// dst's alpha (the layer shows only where dst is); otherwise it is laid over.
void CompositeColour(uint8_t* dst, const uint8_t* mask, size_t n, uint32_t colour, int opacity, int mode,
                     bool atop);
// src over dst, both premultiplied, src's alpha times opacity (0-255).
void CompositeOver(uint8_t* dst, const uint8_t* src, size_t n, int opacity);

} // namespace EffectCompositing
