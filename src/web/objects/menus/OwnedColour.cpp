#include "web/objects/menus/OwnedColour.h"

#include "document/core/PropertyBagHelpers.h"

OwnedColour CloneColour(const OrvelGDI::CColour* colour)
{
    return colour ? colour->Clone() : nullptr;
}

bool ColoursEqual(const OrvelGDI::CColour* a, const OrvelGDI::CColour* b, int compare)
{
    if (!a || !b)
        return !a && !b;
    return a == b || a->IsEqual(*b, compare);
}

void WriteColourProperty(IClassProperty* node, const wchar_t* key, const OrvelGDI::CColour* colour)
{
    WritePropertyObject(node, key, colour);
}

bool ReadColourProperty(IClassProperty* node, const wchar_t* key, OwnedColour& colour)
{
    IClassProperty* child = node->GetChild(key);
    if (!child || !child->HoldsObject())
        return false;
    OrvelGDI::CColour* read = nullptr;
    int error = 0;
    if (!ReadPropertyObject(node, key, read, nullptr, error))
        return false;
    colour.reset(read);
    return true;
}

bool ReadColourPropertyOrNone(IClassProperty* node, const wchar_t* key, OwnedColour& colour)
{
    if (ReadColourProperty(node, key, colour))
        return true;
    if (!node->GetChild(key) && node->GetLoadDefaults())
        colour.reset();
    return false;
}
