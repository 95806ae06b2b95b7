#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CTransparencyNone.h"

namespace OrvelGDI {

VT_IMPLEMENT_DYNCREATE(CFillNone, CFill)
VT_IMPLEMENT_DYNCREATE(CTransparencyNone, CFillNone)

} // namespace OrvelGDI
