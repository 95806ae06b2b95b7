#include "text/CStoryProxy.h"

using Story::CStory;
// The story's own record: the proxy adds nothing stored.
VT_IMPLEMENT_SERIAL(CStoryProxy, CStory, VERSIONABLE_SCHEMA | 10)
