#include "platform/graphics/CRegistrationColour.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CRegistrationColour, CColour, VERSIONABLE_SCHEMA | 1)

} // namespace OrvelGDI
