#pragma once
// Field exchange over an object archive: one call both writes (storing) and
// reads (loading) a field, so a record's Serialize lists its fields once.
// Other folders add overloads for their own types in this namespace.

#include "platform/classlib/CArchive.h"

#include <concepts>
#include <cstdint>
#include <string>

class CObject;

namespace OCFF {

// The record's own version, first in a record: storing writes `schema`;
// loading replaces it with the stored one. Answers the (resulting) version.
int SerializeSchema(CArchive& ar, int& schema);
// The same for a record whose current version is `current`: storing writes
// it; loading answers the stored one and refuses (badSchema) a negative one
// or one above `current`.
int SerializeSchemaUpTo(CArchive& ar, int current);

// A field at its own width (integers, floating point; bool as one byte).
template <class T>
    requires(std::integral<T> || std::floating_point<T>)
void Serialize(CArchive& ar, T& value)
{
    if (ar.IsStoring())
        ar << value;
    else
        ar >> value;
}
void Serialize(CArchive& ar, std::wstring& text);
void Serialize(CArchive& ar, CTime& time);
// Bytes, counted.
void SerializeBlob(CArchive& ar, std::string& bytes);

namespace detail {
template <class Stored, class T>
void SerializeAs(CArchive& ar, T& value)
{
    if (ar.IsStoring()) {
        ar << static_cast<Stored>(value);
    } else {
        Stored v{};
        ar >> v;
        value = static_cast<T>(v);
    }
}
} // namespace detail

// Integer fields at a fixed stored width whatever the variable's type.
template <std::integral T>
void SerializeAsByte(CArchive& ar, T& value) { detail::SerializeAs<uint8_t>(ar, value); }
template <std::integral T>
void SerializeAsWord(CArchive& ar, T& value) { detail::SerializeAs<uint16_t>(ar, value); }
template <std::integral T>
void SerializeAsDWord(CArchive& ar, T& value) { detail::SerializeAs<uint32_t>(ar, value); }
// A flag stored as one byte; any non-zero byte reads as true.
template <class T>
    requires(std::integral<T>)
void SerializeAsBool(CArchive& ar, T& value)
{
    if (ar.IsStoring()) {
        ar << static_cast<bool>(value);
    } else {
        bool v = false;
        ar >> v;
        value = static_cast<T>(v);
    }
}

// An owned object field through the class-tagged object form; on loading the
// stored object must be a new T (or derived) and replaces the pointer's value
// (the caller deletes what it held).
template <class T>
    requires std::derived_from<T, CObject>
void SerializeObject(CArchive& ar, T*& object)
{
    if (ar.IsStoring())
        ar.WriteObject(object);
    else
        object = static_cast<T*>(ar.ReadNewObject(T::GetThisClass()));
}

} // namespace OCFF
