#include "platform/classlib/CMemFile.h"

#include "platform/classlib/CFileException.h"

#include <algorithm>
#include <cstring>

size_t CMemFile::Read(void* buffer, size_t count)
{
    size_t n = std::min(count, m_data.size() - std::min(m_pos, m_data.size()));
    if (n)
        std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return n;
}

void CMemFile::Write(const void* buffer, size_t count)
{
    if (!count)
        return;
    if (m_pos > m_data.size())
        m_data.resize(m_pos);
    size_t overlap = std::min(count, m_data.size() - m_pos);
    std::memcpy(m_data.data() + m_pos, buffer, overlap);
    m_data.append(static_cast<const char*>(buffer) + overlap, count - overlap);
    m_pos += count;
}

void CMemFile::SeekTo(uint64_t position)
{
    m_pos = static_cast<size_t>(position);
}

std::string CMemFile::Detach()
{
    std::string out = std::move(m_data);
    m_data.clear();
    m_pos = 0;
    return out;
}
