#pragma once
// The pixel iterator classes of every bitmap layout.

#include "platform/kernel/bitmap/PixelFormatsCMYK.h"
#include "platform/kernel/bitmap/PixelFormatsGrey.h"
#include "platform/kernel/bitmap/PixelFormatsPalette.h"
#include "platform/kernel/bitmap/PixelFormatsRGB.h"
#include "platform/kernel/bitmap/PixelIteratorTypes.h"
