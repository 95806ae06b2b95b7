#include "web/export/resources/JavaClassResource.h"

VT_IMPLEMENT_SERIAL(JavaClassResource, FileResource, VERSIONABLE_SCHEMA | 10)
