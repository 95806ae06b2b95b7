#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CTransparencyNone.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CFillNone, CFill, VERSIONABLE_SCHEMA | 1)
VT_IMPLEMENT_SERIAL(CTransparencyNone, CFillNone, VERSIONABLE_SCHEMA | 1)

} // namespace OrvelGDI
