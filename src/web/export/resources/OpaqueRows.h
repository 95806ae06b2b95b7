#pragma once
// Pictures that renderers hand back as rows of 32-bit words, blue first, the
// fourth byte unused (cairo's RGB24, the PostScript interpreter's output).
#include "platform/graphics/pictures/CLtBitmap.h"

#include <cstddef>

// An opaque 32-bit picture of the rows; null when it cannot be made.
Kernel::CPtr<OrvelGDI::CLtBitmap> OpaqueBitmapFromRows(const unsigned char* rows, int width, int height,
                                                       size_t stride);
