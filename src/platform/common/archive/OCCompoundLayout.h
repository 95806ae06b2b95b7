#pragma once
// How large a compound document's directory is, read from its header,
// allocation table and directory alone. The library that reads such files
// keeps each storage's children in a sorted list, so opening one costs the
// square of the largest number of children of one storage: the storage
// refuses a directory larger than any document of ours has, or a storage
// with more children, before the library sees it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class OCCompoundLayout {
public:
    using ReadAt = std::function<bool(std::uint64_t offset, void* out, std::size_t n)>;

    struct DirectorySurvey {
        std::uint64_t entries = 0;       // used or not
        std::uint64_t largestFamily = 0; // most children of one storage
    };

    // The number of directory entries, counting at most up to `limit` + 1
    // (the family is then not surveyed); false when the header, the chain or
    // the directory is not in the usual form (the library then decides).
    static bool Survey(const ReadAt& read, std::uint64_t fileSize, std::uint64_t limit, DirectorySurvey& survey);

private:
    static std::uint64_t LargestFamily(const std::vector<unsigned char>& directory);
};
