#pragma once
// A file held in memory: the archive's byte buffer.

#include "platform/classlib/CFile.h"

#include <string>

class CMemFile : public CFile {
public:
    CMemFile() = default;
    // Reads (or continues) the given bytes; the position starts at 0.
    explicit CMemFile(std::string bytes) : m_data(std::move(bytes)) {}

    void Close() override {}
    size_t Read(void* buffer, size_t count) override;
    void Write(const void* buffer, size_t count) override;
    uint64_t GetPosition() const override { return m_pos; }
    uint64_t GetLength() const override { return m_data.size(); }
    void SeekTo(uint64_t position) override;
    void Flush() override {}

    const std::string& GetData() const { return m_data; }
    // Takes the bytes out; the file is empty afterwards.
    std::string Detach();
    // A name for messages about this buffer.
    void SetFilePath(const std::filesystem::path& path) { m_path = path; }

private:
    std::string m_data;
    size_t m_pos = 0;
};
