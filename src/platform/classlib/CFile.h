#pragma once
// A file for the object archive: a file on disk here, bytes in memory in
// CMemFile. Failures throw CFileException.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000, // create, or truncate an existing file
    };

    CFile() = default;
    // Opens the file; throws CFileException when it cannot.
    CFile(const std::filesystem::path& path, unsigned flags);
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False (with the cause in *cause when given) instead of throwing.
    bool Open(const std::filesystem::path& path, unsigned flags, int* cause = nullptr);
    virtual void Close();

    // Bytes read; fewer than asked only at the end of the file.
    virtual size_t Read(void* buffer, size_t count);
    virtual void Write(const void* buffer, size_t count);
    virtual uint64_t GetPosition() const;
    virtual uint64_t GetLength() const;
    virtual void SeekTo(uint64_t position);
    virtual void Flush();

    std::wstring GetFilePath() const;

protected:
    std::filesystem::path m_path;

private:
    [[noreturn]] void Fail(int error) const;
    std::FILE* m_file = nullptr;
};
