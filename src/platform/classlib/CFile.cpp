#include "platform/classlib/CFile.h"

#include "platform/classlib/CFileException.h"
#include "platform/common/OCStringConv.h"

#include <cerrno>
#include <sys/stat.h>

CFile::CFile(const std::filesystem::path& path, unsigned flags)
{
    int cause = 0;
    if (!Open(path, flags, &cause))
        throw CFileException(cause, OCFromPath(path), errno);
}

CFile::~CFile()
{
    if (m_file)
        std::fclose(m_file);
}

bool CFile::Open(const std::filesystem::path& path, unsigned flags, int* cause)
{
    Close();
    m_path = path;
    const char* mode = "rb";
    if (flags & modeCreate)
        mode = (flags & modeReadWrite) ? "w+b" : "wb";
    else if (flags & modeReadWrite)
        mode = "r+b";
    else if (flags & modeWrite)
        mode = "r+b";
    m_file = std::fopen(path.c_str(), mode);
    if (!m_file) {
        if (cause)
            *cause = CFileException::CauseFromErrno(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fileno(m_file), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(m_file);
        m_file = nullptr;
        if (cause)
            *cause = CFileException::badPath;
        return false;
    }
    return true;
}

void CFile::Close()
{
    if (m_file) {
        std::FILE* f = m_file;
        m_file = nullptr;
        if (std::fclose(f) != 0)
            Fail(errno);
    }
}

size_t CFile::Read(void* buffer, size_t count)
{
    if (!m_file)
        Fail(EBADF);
    size_t n = std::fread(buffer, 1, count, m_file);
    if (n < count && std::ferror(m_file))
        Fail(errno);
    return n;
}

void CFile::Write(const void* buffer, size_t count)
{
    if (!m_file)
        Fail(EBADF);
    if (count && std::fwrite(buffer, 1, count, m_file) != count)
        Fail(errno);
}

uint64_t CFile::GetPosition() const
{
    long pos = m_file ? std::ftell(m_file) : -1;
    if (pos < 0)
        Fail(errno);
    return static_cast<uint64_t>(pos);
}

uint64_t CFile::GetLength() const
{
    if (!m_file)
        Fail(EBADF);
    long pos = std::ftell(m_file);
    if (pos < 0 || std::fseek(m_file, 0, SEEK_END) != 0)
        Fail(errno);
    long end = std::ftell(m_file);
    if (end < 0 || std::fseek(m_file, pos, SEEK_SET) != 0)
        Fail(errno);
    return static_cast<uint64_t>(end);
}

void CFile::SeekTo(uint64_t position)
{
    if (!m_file || std::fseek(m_file, static_cast<long>(position), SEEK_SET) != 0)
        Fail(errno ? errno : EINVAL);
}

void CFile::Flush()
{
    if (m_file && std::fflush(m_file) != 0)
        Fail(errno);
}

std::wstring CFile::GetFilePath() const
{
    return OCFromPath(m_path);
}

void CFile::Fail(int error) const
{
    throw CFileException(CFileException::CauseFromErrno(error), OCFromPath(m_path), error);
}
