#pragma once
// Runs image adjustments in the background, up to ten at once. A job that
// ends is reported by its id through the poster (the main window posts it to
// the GUI thread), which then calls Deliver: the client gets the adjusted
// picture there, on the GUI thread. Jobs are named by id, never by address,
// so a late message never reaches a job that is gone.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Kernel {
class CBaseBitmap;
}
class AdjustImageThread;
class AdjustImageThreadClient;
class CFilterParams;

class AdjustImageThreadManager {
public:
    static constexpr int kMaxJobs = 10;

    AdjustImageThreadManager();
    // Every job is stopped and joined.
    ~AdjustImageThreadManager();
    AdjustImageThreadManager(const AdjustImageThreadManager&) = delete;
    AdjustImageThreadManager& operator=(const AdjustImageThreadManager&) = delete;

    // Called on the worker thread with the id of a job whose run ended.
    void SetPoster(std::function<void(int jobId)> poster);
    // Shows the modal wait until EndWait; answers whether it ended with OK.
    // Without one, waiting blocks until every job has ended and delivers them.
    void SetWaiter(std::function<bool()> waiter, std::function<void(bool ok)> endWait);

    // The job id, or 0 when ten jobs run or the picture is empty.
    int Start(AdjustImageThreadClient* client, const Kernel::CBaseBitmap& source, const CFilterParams& params);
    // The client's jobs still end, but their results go nowhere.
    void CancelClient(AdjustImageThreadClient* client);
    // Stops the first job, waits for it and drops it.
    void AbortFirst();
    // Of the first job not aborted; 0 when none.
    int GetProgress() const;
    // On the GUI thread, for the poster's message: hands the job's result to
    // its client, drops the job and, when it was the last, ends the wait
    // with OK. Answers the client that got the result (null when none did).
    AdjustImageThreadClient* Deliver(int jobId);
    // True at once without jobs; else the modal wait's answer.
    bool WaitForAll();
    bool IsIdle() const;
    int GetJobCount() const;

private:
    struct Job {
        std::unique_ptr<AdjustImageThread> thread;
        AdjustImageThreadClient* client = nullptr;
        bool aborted = false;
    };
    void JobEnded(int jobId);

    mutable std::mutex m_lock;
    std::vector<Job> m_jobs;
    int m_nextId = 1;
    bool m_waiting = false;
    std::function<void(int)> m_poster;
    std::function<bool()> m_waiter;
    std::function<void(bool)> m_endWait;
};

// The one manager of the process.
AdjustImageThreadManager& GetAdjustImageThread();

// The parameters of that filter type in a parameter tree (depth first
// through composites); null when none.
const CFilterParams* FindFilterParams(const CFilterParams* params, int type);
// The new parameters put in place of those of their type: the new ones when
// the existing are of that type, a composite whose children are merged the
// same way when the existing are composite, else a copy of the existing.
std::unique_ptr<CFilterParams> MergeFilterParams(const CFilterParams& newParams, const CFilterParams& existing);
