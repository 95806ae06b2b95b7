#pragma once
// The graphics library's bitmap under the name callers hold it by.

#include "platform/graphics/pictures/CLtBitmap.h"

namespace OrvelGDI {

using CBitmap = CLtBitmap;

} // namespace OrvelGDI
