#include "web/export/resources/VideoResource.h"

VT_IMPLEMENT_SERIAL(VideoResource, FileResource, VERSIONABLE_SCHEMA | 10)
