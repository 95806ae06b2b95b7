#include "web/objects/navtree/HyperlinkTreeStore.h"

VT_IMPLEMENT_SERIAL(HyperlinkTreeStoreEntry, CObject, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(HyperlinkTreeStore, CObject, VERSIONABLE_SCHEMA | 10)
