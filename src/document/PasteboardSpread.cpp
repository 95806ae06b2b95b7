#include "document/PasteboardSpread.h"

VT_IMPLEMENT_SERIAL(PasteboardSpread, Spread, 1)
