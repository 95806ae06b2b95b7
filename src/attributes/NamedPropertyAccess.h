#pragma once
// Property-bag access of the attribute and style classes; the typed helpers
// themselves are the document model's.

#include "document/core/PropertyBagHelpers.h"

// ReadPropertyInt, then the default when the key is missing and the bag loads
// defaults. Answers whether the key was present.
bool ReadPropertyIntOrDefault(IClassProperty* prop, const wchar_t* key, int32_t& value, const int32_t& def);

// PropReadEnum into a 32-bit field.
bool ReadEnumField(IClassProperty* prop, const wchar_t* key, int32_t& field, int32_t def, const wchar_t* const* names);

// WritePropertyObject with the object a pointer points to.
template <class T>
void WritePropertyObjectPtr(IClassProperty* prop, const wchar_t* key, T* const* object, unsigned flags = 0)
{
    WritePropertyObject(prop, key, object ? *object : nullptr, flags);
}
template <class T>
void WritePropertyObjectPtr(IClassProperty* prop, T* const* object, const wchar_t* key, bool writeEmpty)
{
    WritePropertyObjectPtr(prop, key, object, writeEmpty ? PROP_WRITE_EMPTY : 0u);
}
