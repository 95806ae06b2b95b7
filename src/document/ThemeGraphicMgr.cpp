#include "document/ThemeGraphicMgr.h"

VT_IMPLEMENT_SERIAL(ThemeGraphicMgr, Spread, VERSIONABLE_SCHEMA | 10)
