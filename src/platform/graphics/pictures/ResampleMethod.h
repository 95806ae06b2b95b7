#pragma once

namespace OrvelGDI {

// Filters of the resampler, from fastest to sharpest.
enum class ResampleMethod { kNearest, kBilinear, kBicubic, kLanczos3 };

} // namespace OrvelGDI
