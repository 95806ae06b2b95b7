#pragma once
// Replacement hook of property-bag loading: a stored object of the sink's class
// name is handed to Replace instead of being created by name.

class IClassProperty;
class IPropHandler;

class IObjectSink {
public:
    virtual ~IObjectSink() = default;
    // The object that takes the stored item's place (owned by the caller), or null.
    virtual IPropHandler* Replace(IClassProperty* node) = 0;
    // The stored class name this sink handles.
    virtual const char* GetClassName() const = 0;
};
