#pragma once
// One running instance per user. The first instance holds a lock and listens
// on a local socket in a folder only its user can enter; a later instance
// finds the lock taken and hands its request (come forward, open these
// files) to the first instead of starting. Requests from processes of other
// users are refused, and a request can only ask to show the window or to
// open files, never to run anything.

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class OCSingleInstance {
public:
    struct Request {
        std::vector<std::filesystem::path> files; // absolute paths
    };
    // Runs on the listening thread; hand the work to the GUI thread.
    using Handler = std::function<void(const Request&)>;

    // $XDG_RUNTIME_DIR/veltora when the runtime folder exists, else the
    // program's cache folder.
    static std::filesystem::path DefaultFolder();

    explicit OCSingleInstance(std::filesystem::path folder = DefaultFolder());
    OCSingleInstance(const OCSingleInstance&) = delete;
    OCSingleInstance& operator=(const OCSingleInstance&) = delete;
    ~OCSingleInstance();

    // True when this process is the first instance and now takes requests;
    // false when another instance runs (or the folder is unsafe to use).
    bool Create(Handler onRequest);
    bool IsFirst() const { return m_listenFd >= 0; }
    // After a failed Create: true when another instance holds the lock, false
    // when this one could not set up (then the program runs on its own).
    bool AnotherInstanceRuns() const { return m_otherRuns; }

    // From a later instance: asks the first to come forward and open the
    // files (relative names are taken from this process's folder). False
    // when no instance took the request.
    bool ShowInstance(const std::vector<std::filesystem::path>& files = {}) const;

    // Reads one request from a connected socket; false for malformed input.
    static bool ParseRequest(const std::string& bytes, Request& request);
    static std::string FormatRequest(const std::vector<std::filesystem::path>& files);

private:
    bool PrepareFolder() const;
    void Listen();
    void Serve(int clientFd) const;

    std::filesystem::path m_folder;
    Handler m_handler;
    int m_lockFd = -1;
    bool m_otherRuns = false;
    int m_listenFd = -1;
    int m_stopPipe[2] = {-1, -1};
    std::thread m_listener;
};
