#pragma once
// Finds entries of a list by name in constant time, for lists long enough
// that a search per name would make reading them quadratic. The index holds
// positions only: the list keeps the names, and the caller says how to get
// the name at a position, so entries may move or be replaced in place.
// Of several entries with one name, Find gives the one added first.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

template <typename Char>
class OCNameIndex {
public:
    using View = std::basic_string_view<Char>;
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Indexes positions 0 to count - 1; nameAt(position) gives a name.
    template <typename NameAt>
    void Build(size_t count, NameAt&& nameAt)
    {
        m_count = 0;
        m_slots.assign(CapacityFor(count), Slot{});
        for (size_t i = 0; i < count; ++i)
            Insert(i, Hash(nameAt(i)));
        m_count = count;
    }

    // Adds the next position (the list grew by one entry).
    template <typename NameAt>
    void Add(size_t position, NameAt&& nameAt)
    {
        if ((m_count + 1) * 2 > m_slots.size()) {
            Build(position + 1, nameAt);
            return;
        }
        Insert(position, Hash(nameAt(position)));
        ++m_count;
    }

    template <typename NameAt>
    size_t Find(View name, NameAt&& nameAt) const
    {
        if (m_slots.empty())
            return npos;
        const size_t hash = Hash(name);
        const size_t mask = m_slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.position == 0)
                return npos;
            if (slot.hash == static_cast<uint32_t>(hash) && View(nameAt(slot.position - 1)) == name)
                return slot.position - 1;
        }
    }

    size_t Size() const { return m_count; }
    void Clear()
    {
        m_slots.clear();
        m_count = 0;
    }

private:
    struct Slot {
        uint32_t position = 0; // one more than the entry's position; 0 for none
        uint32_t hash = 0;
    };

    static size_t Hash(View name) { return std::hash<View>{}(name); }
    // A power of two at least twice the count, so probes stay short.
    static size_t CapacityFor(size_t count)
    {
        size_t capacity = 16;
        while (capacity < count * 2)
            capacity *= 2;
        return capacity;
    }
    void Insert(size_t position, size_t hash)
    {
        const size_t mask = m_slots.size() - 1;
        size_t i = hash & mask;
        while (m_slots[i].position != 0)
            i = (i + 1) & mask;
        m_slots[i] = {static_cast<uint32_t>(position + 1), static_cast<uint32_t>(hash)};
    }

    std::vector<Slot> m_slots;
    size_t m_count = 0;
};
