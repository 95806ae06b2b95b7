#include "platform/graphics/pictures/CPictureException.h"

namespace OrvelGDI {

CPictureException::CPictureException(Cause cause, const std::string& detail)
    : std::runtime_error(detail), m_cause(cause)
{
}

} // namespace OrvelGDI
