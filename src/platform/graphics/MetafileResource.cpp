#include "platform/graphics/MetafileResource.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(MetafileResource, DocResource, VERSIONABLE_SCHEMA | 1)

} // namespace OrvelGDI
