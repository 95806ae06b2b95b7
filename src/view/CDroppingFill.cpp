#include "view/CDroppingFill.h"

#include "platform/graphics/CFill.h"

CDroppingFill::CDroppingFill(const OrvelGDI::CFill* fill, intptr_t data)
    : m_fill(fill ? fill->Clone() : nullptr), m_data(data)
{
}

CDroppingFill::~CDroppingFill() = default;
