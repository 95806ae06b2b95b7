#pragma once
// An object that saves itself into a property bag and reads itself back.
// Classes of the program carry it as a virtual base placed last.

class IClassProperty;

class IPropHandler {
public:
    virtual ~IPropHandler() = default;
    // Writes the object's state into the node; false when it could not.
    virtual bool GetProperties(IClassProperty* node) const = 0;
    // Sets the object's state from the node; false when the node is unusable.
    virtual bool SetProperties(IClassProperty* node) = 0;
    // Name of the fork file the object is stored in, or null to store it in place.
    virtual const wchar_t* GetFork() const { return nullptr; }
    // The class name that re-creates the object.
    virtual const char* GetRuntimeClassName() const = 0;
    // The class name written before the object; null writes no object.
    virtual const char* GetOutputRuntimeClassName() const { return GetRuntimeClassName(); }
    // Whether a stored class name may be read into this object.
    virtual bool IsValidClassName(const char* name) const;
};
