#pragma once
// A list in a record: its length as a 32-bit count, then each item. Read
// item by item, so a damaged count runs into the end of the record instead
// of reserving memory for it.
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

#include <cstdint>
#include <vector>

template <class T, class ItemFn>
void SerializeCountedList(CArchive& ar, std::vector<T>& list, ItemFn item)
{
    uint32_t count = static_cast<uint32_t>(list.size());
    OCFF::Serialize(ar, count);
    if (ar.IsStoring()) {
        for (T& value : list)
            item(ar, value);
        return;
    }
    list.clear();
    for (uint32_t i = 0; i < count; ++i) {
        T value{};
        item(ar, value);
        list.push_back(std::move(value));
    }
}

inline void SerializeInt32List(CArchive& ar, std::vector<int32_t>& list)
{
    SerializeCountedList(ar, list, [](CArchive& a, int32_t& value) { OCFF::Serialize(a, value); });
}
