#include "platform/common/props/OCPropTextStore.h"

#include <algorithm>
#include <cstdint>

OCPropTextStore::OCPropTextStore(std::string text)
    : m_string(std::move(text)), m_data(m_string.data()), m_size(m_string.size())
{
}

OCPropTextStore::OCPropTextStore(Uninitialised, std::size_t size)
    : m_buffer(std::make_unique_for_overwrite<char[]>(size + 1)), m_data(m_buffer.get()), m_size(size)
{
    m_data[size] = '\0';
}

OCPropTextStore::OCPropTextStore(TakeText, OCPropTextStore& from)
    : m_string(std::move(from.m_string)), m_buffer(std::move(from.m_buffer)), m_size(from.m_size)
{
    // A moved string may have moved its characters (short ones live inside it).
    m_data = m_buffer ? m_buffer.get() : m_string.data();
    from.m_string.clear();
    from.m_data = from.m_string.data();
    from.m_size = 0;
}

void* OCPropTextStore::Bump(std::size_t bytes, std::size_t alignment)
{
    if (void* p = TryBump(bytes, alignment))
        return p;
    // Chunks grow with the tree, so a small fork stays small and a large
    // one takes few chunks.
    const std::size_t size = std::max(m_nextChunk, bytes + alignment);
    m_nextChunk = std::min<std::size_t>(m_nextChunk * 2, 4 * 1024 * 1024);
    m_chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
    m_free = m_chunks.back().get();
    m_left = size;
    return TryBump(bytes, alignment);
}

void* OCPropTextStore::do_allocate(std::size_t bytes, std::size_t alignment)
{
    if (m_sealed) {
        std::lock_guard lock(m_mutex);
        return Bump(bytes, alignment);
    }
    if (void* p = TryBump(bytes, alignment))
        return p;
    return Bump(bytes, alignment);
}
