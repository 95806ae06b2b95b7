#include "platform/common/props/OCPropTextStore.h"

#include <algorithm>
#include <cstring>

std::string_view OCPropTextStore::Keep(std::string_view bytes)
{
    if (bytes.empty())
        return {"", 0}; // never a null pointer: that means no text to callers
    if (bytes.size() > m_left) {
        // Copies are short values: many share one chunk.
        constexpr size_t kChunk = 64 * 1024;
        const size_t size = std::max(kChunk, bytes.size());
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(size));
        m_free = m_chunks.back().get();
        m_left = size;
    }
    char* copy = m_free;
    std::memcpy(copy, bytes.data(), bytes.size());
    m_free += bytes.size();
    m_left -= bytes.size();
    return {copy, bytes.size()};
}
