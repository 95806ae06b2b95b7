#include "document/LogoSpread.h"

// Versionable: records written under the earlier class schema 1 still load.
VT_IMPLEMENT_SERIAL(LogoSpread, Spread, VERSIONABLE_SCHEMA | 10)
