#pragma once
// Where the entries' data lie in a zip file, read from its central directory
// alone. libzip does not tell, and a hostile package can point many entries
// at one compressed stream, so that reading them all inflates it again and
// again: the archive refuses entries whose data overlap.

#include <cstdint>
#include <functional>
#include <vector>

class OCZipLayout {
public:
    // Reads n bytes at offset into out; false when the file is shorter.
    using ReadAt = std::function<bool(std::uint64_t offset, void* out, std::size_t n)>;

    // False when the directory cannot be read (its form is not the usual one).
    bool Read(const ReadAt& read, std::uint64_t fileSize);

    std::size_t EntryCount() const { return m_spans.size(); }
    // Whether the local headers and compressed data of two entries share
    // bytes. Each entry takes at least its fixed local header and its data.
    bool HasOverlap() const;

private:
    struct Span {
        std::uint64_t start;
        std::uint64_t end;
    };
    std::vector<Span> m_spans;
};
