#pragma once
// What a loaded tree lives in: the text it was read from, and memory for the
// values that could not stay in it (decoded ones), its nodes and their
// attributes. Loaded string values point into it, and every
// node made in it keeps it alive.
//
// Memory is handed out in chunks and given back only with the whole store
// (a tree is loaded whole and dropped whole). While a reader fills the store
// no one else sees it; once sealed, allocations (attributes added to loaded
// nodes) take a lock, as any thread may edit its own part of a tree.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <memory_resource>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class OCPropTextStore : public std::pmr::memory_resource {
public:
    explicit OCPropTextStore(std::string text);
    // A store for text of `size` bytes that the caller writes through
    // MutableData before reading it: the memory is not cleared first, as the
    // text is usually inflated straight into it.
    struct Uninitialised {};
    OCPropTextStore(Uninitialised, std::size_t size);
    // A store that takes over the text of `from` (but none of its memory).
    struct TakeText {};
    OCPropTextStore(TakeText, OCPropTextStore& from);
    OCPropTextStore(const OCPropTextStore&) = delete;
    OCPropTextStore& operator=(const OCPropTextStore&) = delete;

    // The text; a NUL always follows it.
    std::string_view Text() const { return {m_data, m_size}; }
    // For a parser working in place.
    char* MutableData() { return m_data; }
    bool InText(const char* p) const { return p >= m_data && p < m_data + m_size; }

    // The reader is done: from now on allocations are locked.
    void Seal() { m_sealed = true; }
    // For the reader, before it seals the store: gives back the unused end
    // of the last allocation, which started at `p` and keeps `used` bytes
    // (for a value whose size was not known before it was written).
    void Shrink(void* p, std::size_t allocated, std::size_t used)
    {
        if (!m_sealed && static_cast<std::byte*>(p) + allocated == m_free && used <= allocated) {
            m_free -= allocated - used;
            m_left += allocated - used;
        }
    }

    // For the reader, before it seals the store: allocate without the
    // virtual call when the current chunk has room.
    void* Allocate(std::size_t bytes, std::size_t alignment)
    {
        if (!m_sealed)
            if (void* p = TryBump(bytes, alignment))
                return p;
        return allocate(bytes, alignment);
    }

protected:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void*, std::size_t, std::size_t) override {} // given back with the store
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

private:
    void* Bump(std::size_t bytes, std::size_t alignment);
    // Room in the current chunk, or null. Alignments are powers of two.
    void* TryBump(std::size_t bytes, std::size_t alignment)
    {
        const std::size_t pad = -reinterpret_cast<std::uintptr_t>(m_free) & (alignment - 1);
        if (!m_free || pad + bytes > m_left)
            return nullptr;
        std::byte* p = m_free + pad;
        m_free = p + bytes;
        m_left -= pad + bytes;
        return p;
    }

    // The text lives in one of these.
    std::string m_string;
    std::unique_ptr<char[]> m_buffer;
    char* m_data;
    std::size_t m_size;
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::byte* m_free = nullptr;
    std::size_t m_left = 0;
    std::size_t m_nextChunk = 64 * 1024;
    bool m_sealed = false;
    std::mutex m_mutex;
};
