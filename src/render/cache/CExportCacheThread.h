#pragma once
// The export cache's worker: converts the queued pictures, one at a time and
// each under the document lock, into their files in the cache folder.
#include "platform/common/OCWorkerThread.h"
#include "platform/geometry/CRect.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>

class BitmapObject;
class KendrelDoc;
class Spread;
namespace OrvelGDI {
class CExportCacheData;
}

struct ExportCacheJob {
    BitmapObject* object = nullptr; // not owned
    Spread* spread = nullptr;       // may be null: the object's own
    CRect bounds;                   // the object's bounds when queued
};

class CExportCacheThread : public OCWorkerThread {
public:
    // Writes one picture's file; false when nothing was written. The HTML
    // export supplies its own (format and size as publishing will write
    // them); without one the full picture is kept as PNG.
    using Writer = std::function<bool(KendrelDoc*, Spread*, BitmapObject*, const CRect& bounds,
                                      OrvelGDI::CExportCacheData& record)>;

    CExportCacheThread(KendrelDoc* document, std::filesystem::path folder, Writer writer = {});
    ~CExportCacheThread() override;

    // GUI thread. A picture already waiting is queued once, at the back.
    void Enqueue(BitmapObject* object, Spread* spread);
    void RemoveJobsFor(const BitmapObject* object);
    void ClearQueue();
    size_t GetQueueSize() const;

    // A held thread ends at its next turn and starts again on ReleaseHold
    // when jobs wait; a stopped one only on StartIfAllowed(true).
    void Hold();
    bool IsHeld() const;
    void ReleaseHold();
    void StartIfAllowed(bool clearStop);
    void Stop(bool wait);
    bool IsStopped() const;

    // Jobs dropped because their picture's source had gone, and files written.
    int GetDroppedCount() const { return m_dropped.load(); }
    int GetWrittenCount() const { return m_written.load(); }

protected:
    void Run() override;

private:
    // Under the document lock: the picture still has a source to convert.
    bool HasSource(BitmapObject& object);
    void Convert(const ExportCacheJob& job);

    KendrelDoc* m_document;
    std::filesystem::path m_folder;
    Writer m_writer;
    std::deque<ExportCacheJob> m_queue;
    mutable std::mutex m_queueLock;
    mutable std::mutex m_heldLock;
    mutable std::mutex m_startLock;
    bool m_held = false;
    bool m_stopped = false;
    std::atomic<int> m_dropped{0};
    std::atomic<int> m_written{0};
};
