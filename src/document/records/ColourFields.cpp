#include "document/records/ColourFields.h"

#include "document/core/PropertyBagHelpers.h"

namespace ColourFields {

std::unique_ptr<OrvelGDI::CColour> CloneColour(const OrvelGDI::CColour* colour)
{
    return colour ? colour->Clone() : nullptr;
}

bool SameColour(const OrvelGDI::CColour* a, const OrvelGDI::CColour* b, int mode)
{
    if (!a || !b)
        return a == b;
    return a->IsEqual(*b, mode);
}

std::unique_ptr<OrvelGDI::CColour> ReadColourProperty(IClassProperty* bag, const wchar_t* key)
{
    if (!bag->GetChild(key))
        return nullptr;
    OrvelGDI::CColour* colour = nullptr;
    int error = 0;
    ReadPropertyObject(bag, key, colour, nullptr, error);
    return std::unique_ptr<OrvelGDI::CColour>(colour);
}

} // namespace ColourFields
