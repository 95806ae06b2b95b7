#pragma once
// Automatic backup copies of open documents, and their recovery after the
// program ended without saving. Each document gets one copy in the backup
// folder, "<id>.vtp" beside "<id>.info" (the document's path and title),
// where <id> is random and fixed for the document's life. A copy is due once
// the document has been modified for the interval since the last copy; a
// save or a close deletes it, so copies found at start-up are the work of a
// session that ended badly.
//
// Used on one thread (the GUI's); the clock is monotonic.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

class OCAutoSave {
public:
    using Clock = std::chrono::steady_clock;

    struct Recoverable {
        std::filesystem::path copy;         // the saved copy
        std::filesystem::path documentPath; // empty for an untitled document
        std::wstring title;
    };

    OCAutoSave() = default;
    OCAutoSave(const OCAutoSave&) = delete;
    OCAutoSave& operator=(const OCAutoSave&) = delete;
    // Deletes the copy: a document that closes leaves nothing to recover.
    ~OCAutoSave();

    void SetBackupFolder(const std::filesystem::path& folder) { m_folder = folder; }
    const std::filesystem::path& GetBackupFolder() const { return m_folder; }
    void SetInterval(std::chrono::milliseconds interval) { m_interval = interval; }
    std::chrono::milliseconds GetInterval() const { return m_interval; }
    void Enable(bool on) { m_enabled = on; }
    bool IsEnabled() const { return m_enabled; }
    // Pauses nest; a copy is never due while paused.
    void Pause() { ++m_paused; }
    void Resume() { if (m_paused > 0) --m_paused; }
    int GetPauseCount() const { return m_paused; }

    // The document's copy; empty without a backup folder.
    std::filesystem::path GetBackupName();
    // The document's state: modified starts the interval, unmodified stops it.
    void SetModified(bool modified, Clock::time_point now = Clock::now());
    bool IsDue(Clock::time_point now = Clock::now()) const;

    // Around writing the copy.
    void BeginSave() { m_inProgress = true; }
    bool IsInProgress() const { return m_inProgress; }
    // Records the document's path and title beside a written copy; a failed
    // copy stays due.
    void EndSave(bool written, const std::filesystem::path& documentPath, const std::wstring& title,
                 Clock::time_point now = Clock::now());

    // The document was saved or closed: its copy goes.
    void DocumentSaved();
    void DeleteCopy();

    // Copies in a folder that no running document owns (call at start-up).
    static std::vector<Recoverable> FindRecoverable(const std::filesystem::path& folder);
    // Deletes a copy and its record.
    static void Discard(const std::filesystem::path& copy);
    // Deletes every copy and record in the folder, complete or cut short
    // (at a normal end, when no document of this run is open any more).
    static void DeleteAll(const std::filesystem::path& folder);

private:
    std::filesystem::path m_folder;
    std::filesystem::path m_copy;
    std::chrono::milliseconds m_interval{60000};
    bool m_enabled = true;
    int m_paused = 0;
    bool m_modified = false;
    bool m_inProgress = false;
    Clock::time_point m_since{};
};
