#include "platform/graphics/CRegistrationColour.h"

namespace OrvelGDI {

VT_IMPLEMENT_DYNCREATE(CRegistrationColour, CColour)

} // namespace OrvelGDI
