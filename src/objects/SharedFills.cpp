#include "objects/SharedFills.h"

#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CTransparencyNone.h"

namespace SharedFills {

const OrvelGDI::CFill& None()
{
    static const OrvelGDI::CFillNone none;
    return none;
}

const OrvelGDI::CFill& NoTransparency()
{
    static const OrvelGDI::CTransparencyNone none;
    return none;
}

const OrvelGDI::CFill& Solid()
{
    static const OrvelGDI::CFillSolid solid;
    return solid;
}

const OrvelGDI::CLineStyle& DefaultLine()
{
    static const OrvelGDI::CLineStyleSolid line(750);
    return line;
}

const OrvelGDI::CLineStyle& NoLine()
{
    static const OrvelGDI::CLineStyleNone none;
    return none;
}

} // namespace SharedFills
