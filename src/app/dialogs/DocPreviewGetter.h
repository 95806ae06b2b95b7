#pragma once
// Makes the preview of the file highlighted in the open dialog on a worker
// thread. Only the latest request counts: a newer one makes the running job
// give up, and a result finished after a newer request is not announced.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

struct PreviewPixels;

class DocPreviewGetter {
public:
    // What a running job polls to give up early.
    struct CancelToken {
        std::atomic<bool> abort{false};
        std::atomic<bool> superseded{false};
        bool Cancelled() const { return abort || superseded; }
    };
    // Makes the preview of a file, or null.
    using Maker = std::function<std::shared_ptr<const PreviewPixels>(const std::filesystem::path&, const CancelToken&)>;
    // Tells the dialog, from the worker, that a preview waits (the dialog takes it on its own thread).
    using Announce = std::function<void()>;

    DocPreviewGetter(Maker maker, Announce announce);
    ~DocPreviewGetter();
    DocPreviewGetter(const DocPreviewGetter&) = delete;
    DocPreviewGetter& operator=(const DocPreviewGetter&) = delete;

    void Request(const std::filesystem::path& path);
    // The waiting preview, which leaves the getter; null when there is none.
    std::shared_ptr<const PreviewPixels> TakePreview();
    // Ends the worker and waits for it.
    void Stop();

    // No preview for an empty path or a pattern.
    static bool IsPreviewable(const std::filesystem::path& path);

private:
    void Run();

    Maker m_maker;
    Announce m_announce;
    std::mutex m_lock;
    std::condition_variable m_work;
    std::filesystem::path m_pending;
    bool m_newRequest = false;
    bool m_stop = false;
    std::shared_ptr<const PreviewPixels> m_finished;
    CancelToken m_token;
    std::thread m_thread;
};
