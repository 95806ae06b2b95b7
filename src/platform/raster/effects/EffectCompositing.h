#pragma once
// Pixel compositing of the effect layers on premultiplied BGRA buffers.

#include <cstddef>
#include <cstdint>

namespace EffectCompositing {

// A separable blend mode applied to one straight channel (0-1) of the
// backdrop and the layer; modes that need the whole colour give the layer's.
float Blend(int mode, float backdrop, float layer);
// The blended colour of straight backdrop and layer colours (0-1, blue
// first) for any blend mode; an unknown mode is normal. Clear is not a
// colour: it gives the layer's (the compositing removes the backdrop).
void BlendColour(int mode, const float backdrop[3], const float layer[3], float out[3]);

// Lays a flat colour (blue in the low byte) over `n` pixels of `dst` through
// the coverage `mask` times opacity (0-255). With `atop` the result keeps
// dst's alpha (the layer shows only where dst is); otherwise it is laid over.
void CompositeColour(uint8_t* dst, const uint8_t* mask, size_t n, uint32_t colour, int opacity, int mode,
                     bool atop);
// src over dst, both premultiplied, src's alpha times opacity (0-255).
void CompositeOver(uint8_t* dst, const uint8_t* src, size_t n, int opacity);
// src laid over dst in a blend mode, src's alpha times opacity (0-255);
// with `atop` only where dst is, keeping dst's alpha.
void CompositeLayer(uint8_t* dst, const uint8_t* src, size_t n, int opacity, int mode, bool atop = false);

} // namespace EffectCompositing
