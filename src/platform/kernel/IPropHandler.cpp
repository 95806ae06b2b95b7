#include "platform/kernel/IPropHandler.h"

#include <cstring>

bool IPropHandler::IsValidClassName(const char* name) const
{
    const char* own = GetRuntimeClassName();
    return name && own && std::strcmp(name, own) == 0;
}
