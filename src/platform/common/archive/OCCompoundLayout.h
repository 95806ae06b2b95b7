#pragma once
// How many directory entries a compound document declares, read from its
// header and allocation table alone. The library that reads such files keeps
// each storage's children in a sorted list, so opening one and finding its
// children costs the square of their number: the storage refuses a
// directory larger than any document of ours has, before the library sees it.

#include <cstddef>
#include <cstdint>
#include <functional>

class OCCompoundLayout {
public:
    using ReadAt = std::function<bool(std::uint64_t offset, void* out, std::size_t n)>;

    // The number of directory entries (used or not), counting at most up to
    // `limit` + 1; false when the header or the chain is not in the usual
    // form (the library then decides).
    static bool CountDirectoryEntries(const ReadAt& read, std::uint64_t fileSize, std::uint64_t limit,
                                      std::uint64_t& entries);
};
