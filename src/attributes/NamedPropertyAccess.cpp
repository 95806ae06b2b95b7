#include "attributes/NamedPropertyAccess.h"

bool ReadPropertyIntOrDefault(IClassProperty* prop, const wchar_t* key, int32_t& value, const int32_t& def)
{
    return PropReadInt(prop, key, value, def);
}

bool ReadEnumField(IClassProperty* prop, const wchar_t* key, int32_t& field, int32_t def, const wchar_t* const* names)
{
    int value = field;
    const bool found = PropReadEnum(prop, key, value, def, names);
    field = value;
    return found;
}
