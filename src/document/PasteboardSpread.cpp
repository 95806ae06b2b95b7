#include "document/PasteboardSpread.h"

// Versionable: records written under the earlier class schema 1 still load.
VT_IMPLEMENT_SERIAL(PasteboardSpread, Spread, VERSIONABLE_SCHEMA | 10)
