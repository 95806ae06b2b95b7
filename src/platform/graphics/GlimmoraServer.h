#pragma once
// The bridge to the separate photo editor. On this system the editor is any
// outside image editor program: a document opened in it is its picture file,
// launched as `command... file` (no shell between), and the bridge notices
// when the file is saved and when the editor ends by polling.

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace OrvelGDI {

class GlimmoraServer {
public:
    // One document open in the editor; valid until abandoned or closed.
    using Driver = int;
    using Callback = std::function<void(Driver driver, bool success, void* context)>;

    static GlimmoraServer& Instance();
    ~GlimmoraServer();

    // The editor program and its leading arguments; the file is appended.
    // With none set, the first of a few common editors found on PATH is used.
    void SetEditorCommand(std::vector<std::string> command) { m_command = std::move(command); }
    // True when an editor program can be started.
    bool Connect();
    // Forgets every document (their editors keep running).
    void Disconnect();
    bool IsConnected() const { return m_connected; }

    // Starts the editor on the file; -1 when it cannot be started.
    Driver OpenDocument(const std::filesystem::path& file);
    std::filesystem::path GetPathName(Driver driver) const;
    // The file's name, as the editor's window shows it.
    std::wstring GetTitle(Driver driver) const;
    // Stops watching a document without touching its editor.
    void AbandonDocument(Driver driver);
    size_t GetOpenCount() const { return m_documents.size(); }

    void SetSavedCallback(Callback callback, void* context);
    void SetClosedCallback(Callback callback, void* context);
    // Reports a save (the file changed since last seen) and the editor's end
    // (the document is then forgotten) through the callbacks. Call it from a timer.
    void Poll();

private:
    GlimmoraServer() = default;
    struct Document {
        Driver driver;
        std::filesystem::path file;
        int pid;
        std::filesystem::file_time_type seen;
        std::uintmax_t size;
    };
    bool FindEditor();

    std::vector<std::string> m_command;
    bool m_connected = false;
    std::vector<Document> m_documents;
    Driver m_next = 1;
    Callback m_saved;
    void* m_savedContext = nullptr;
    Callback m_closed;
    void* m_closedContext = nullptr;
};

} // namespace OrvelGDI
