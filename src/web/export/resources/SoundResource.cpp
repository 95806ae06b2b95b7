#include "web/export/resources/SoundResource.h"

VT_IMPLEMENT_SERIAL(SoundResource, FileResource, VERSIONABLE_SCHEMA | 10)
