#include "web/objects/menus/WebPopupMenuOptionStore.h"

VT_IMPLEMENT_SERIAL(WebPopupMenuOptionStoreEntry, CObject, VERSIONABLE_SCHEMA | 10)
VT_IMPLEMENT_SERIAL(WebPopupMenuOptionStore, CObject, VERSIONABLE_SCHEMA | 10)
