#pragma once
// The document's background tasks. The tasks could run on a worker thread
// under the document lock, but the thread is never started: the one task,
// text composition, runs on the GUI thread from the document's idle step,
// together with a flush of the queued object moves.
#include <atomic>
#include <memory>
#include <vector>

class ComposeStoryThread;
class DocThread;
class KendrelDoc;

class DocThreadManager {
public:
    explicit DocThreadManager(KendrelDoc* document);
    ~DocThreadManager();
    DocThreadManager(const DocThreadManager&) = delete;
    DocThreadManager& operator=(const DocThreadManager&) = delete;

    // Not owned; its back pointer is set.
    void AddTask(DocThread* task);
    const std::vector<DocThread*>& GetTasks() const { return m_tasks; }
    ComposeStoryThread* GetComposeTask() const { return m_compose.get(); }

    // The worker's body: passes over the tasks, under the document lock,
    // until none reports more work or the work is aborted.
    void DoWork();
    void Abort() { m_abort = true; }

    // One idle slice on the calling thread: a composition step, then one
    // flush of the queued moves. True when more text remains to compose.
    bool RunIdleStep();

    // Clears every task's back pointer and empties the list.
    void DetachTasks();

private:
    KendrelDoc* m_document;
    std::vector<DocThread*> m_tasks;
    std::unique_ptr<ComposeStoryThread> m_compose;
    std::atomic<bool> m_abort{false};
};
