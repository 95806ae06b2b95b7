#include "attributes/NamedPropertyAccess.h"

bool ReadPropertyIntOrDefault(IClassProperty* prop, const wchar_t* key, int32_t& value, const int32_t& def)
{
    return PropReadInt(prop, key, value, def);
}
