#pragma once
// The document's worker that switches pictures to the sub-sampled level that
// suits the zoom, so that loading a level never holds up the GUI thread.
// Drawing queues a job and goes on with the level it has; the worker switches
// the level under the document lock and asks the view to repaint the picture.
//
// Saving is paused for every queued job and resumed, on the GUI thread, when
// the job's "ResumeSaves" message is handled (OnResumeSaves) or the job is
// dropped, so all pauses and resumes happen on the GUI thread.
#include "document/core/IDocSubsampler.h"
#include "platform/common/OCWorkerThread.h"

#include <atomic>
#include <deque>
#include <mutex>

class BitmapObject;
class IWorkerMessageWindow;
class KendrelDoc;

struct SubsampleJob {
    BitmapObject* object = nullptr; // the picture whose level changes, not owned
    int subsampleIndex = 0;         // the level to make current
};

class CBitmapSubsampleThread : public OCWorkerThread, public IDocSubsampler {
public:
    // The view's window receives the messages; both must outlive the worker.
    CBitmapSubsampleThread(KendrelDoc* document, IWorkerMessageWindow* window);
    ~CBitmapSubsampleThread() override;

    // GUI thread. A newer job for a picture replaces the one waiting.
    void Enqueue(const SubsampleJob& job);
    // GUI thread, with the document lock held: stops the worker after its
    // current job, handles the messages it posted and drops the queue.
    void Cancel() override;
    // GUI thread: the handler of "OrvelVtBitmapSubsample_ResumeSaves".
    void OnResumeSaves();

    void SetSuspended(bool suspended) { m_suspended.store(suspended); }
    bool IsSuspended() const { return m_suspended.load(); }
    bool IsIdle() const override;
    // The document's side: other objects than pictures are ignored.
    void QueueSubsample(CObject* picture, int level) override;
    size_t GetQueueSize() const;

protected:
    void Run() override;

private:
    void PauseSaves();
    void ResumeSaves(int count);

    KendrelDoc* m_document;
    IWorkerMessageWindow* m_window;
    mutable std::mutex m_queueLock;
    std::deque<SubsampleJob> m_queue;
    bool m_draining = false; // a run takes jobs from the queue (under m_queueLock)
    std::atomic<bool> m_suspended{false};
    // Jobs done whose resume message could not be posted (the window had gone).
    std::atomic<int> m_unposted{0};
};
