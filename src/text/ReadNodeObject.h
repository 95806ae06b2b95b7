#pragma once
// Reads the object a property node holds as a T. Null when it cannot be read
// or is of another class; the node's session is then told of the failure and
// any half-read object is disposed of.

#include "platform/common/props/IClassProperty.h"

template <class T>
T* ReadNodeObject(IClassProperty* node)
{
    IPropHandler* handler = nullptr;
    int error = 0;
    if (!node->ReadObject(handler, nullptr, error)) {
        node->OnReadFailed(error, handler);
        return nullptr;
    }
    T* object = dynamic_cast<T*>(handler);
    if (!object)
        node->OnReadFailed(IClassProperty::READ_UNKNOWN_CLASS, handler);
    return object;
}
