#pragma once
// Enumerations are stored by name. A name table is an array of wide strings,
// entry i naming value i, closed by an empty string. Tables are constant data
// (no constructors run), so they need no start-up registration.

#include <string>

namespace Kernel {

// Table of an enumeration: specialise with
//   template <> const wchar_t* const Kernel::EnumTraits<E>::c_names[] = {L"A", L"B", L""};
template <class E>
struct EnumTraits {
    static const wchar_t* const c_names[];
};

// Number of names before the closing empty entry.
int GetEnumCount(const wchar_t* const* names);
// The name of value; empty for a value outside the table.
std::wstring GetEnumName(int value, const wchar_t* const* names);
// True with value set to the index of the entry equal to name (exact text).
bool GetEnumFromName(const wchar_t* name, int& value, const wchar_t* const* names);

template <class E>
std::wstring GetEnumName(E value)
{
    return GetEnumName(static_cast<int>(value), EnumTraits<E>::c_names);
}

template <class E>
bool GetEnumFromName(const wchar_t* name, E& value)
{
    int v = 0;
    if (!GetEnumFromName(name, v, EnumTraits<E>::c_names))
        return false;
    value = static_cast<E>(v);
    return true;
}

} // namespace Kernel
