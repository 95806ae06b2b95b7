#include "objects/AnchorInfo.h"

// Writes nothing of its own through the archive: its record is empty.
VT_IMPLEMENT_SERIAL(AnchorInfo, CObject, VERSIONABLE_SCHEMA | 10)
