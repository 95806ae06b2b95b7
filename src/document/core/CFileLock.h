#pragma once
// Keeps the document's file open while the document is, so that no other
// writer (another program honouring advisory locks, or a second copy of this
// one) replaces it: the file is held with a shared lock, and a save first
// asks for the exclusive one (CanWrite), which fails while anyone else holds
// the file. Let go around the document's own saves.
#include <filesystem>

class CFileLock {
public:
    CFileLock() = default;
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;
    ~CFileLock() { Release(); }

    // Unlocks the current path, keeps the new one and locks it.
    void SetPath(const std::filesystem::path& path);
    // Holds the file when the path is set and the file opens; a file that
    // cannot be opened (missing, or written by another holder) stays unlocked.
    void Lock();
    void Unlock();
    // Unlocks and forgets the path.
    void Release();

    const std::filesystem::path& GetPath() const { return m_path; }
    bool IsLocked() const { return m_fd >= 0; }

    // Whether the file may be replaced now: true for a missing file or one
    // that nobody else holds.
    static bool CanWrite(const std::filesystem::path& path);

private:
    std::filesystem::path m_path;
    int m_fd = -1;
};
