#include "platform/graphics/CTransparencyFlat.h"

#include "platform/graphics/CMonoColour.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(CTransparencyFlat, CFillSolid, VERSIONABLE_SCHEMA | 1)

CTransparencyFlat::CTransparencyFlat(uint8_t level) : CFillSolid(CMonoColour(level)) {}

uint8_t CTransparencyFlat::GetLevel() const
{
    return static_cast<uint8_t>(RedOf(GetColour().GetRGB()));
}

} // namespace OrvelGDI
