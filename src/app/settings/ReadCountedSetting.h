#pragma once
// Reads the counted object stored in a node of a settings bag; null (after
// the library's clean-up) when it does not read or is not a T.

#include "platform/common/props/IClassProperty.h"
#include "platform/kernel/CRefCount.h"
#include "platform/kernel/IPropHandler.h"

template <class T>
Kernel::CPtr<T> ReadCountedSetting(IClassProperty* node)
{
    IPropHandler* handler = nullptr;
    int error = 0;
    if (!node->ReadObject(handler, nullptr, error)) {
        node->OnReadFailed(error, handler);
        return nullptr;
    }
    if (auto* object = dynamic_cast<T*>(handler))
        return Kernel::CPtr<T>(object);
    node->OnReadFailed(IClassProperty::READ_UNKNOWN_CLASS, handler);
    return nullptr;
}
