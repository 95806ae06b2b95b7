#pragma once
// One image adjustment on a worker thread: the filter runs over a copy of the
// client's picture. The job touches only its own bitmaps and filter; the end
// of the run is reported to the owner (on the worker thread) by job id.
#include "platform/common/OCWorkerThread.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"

#include <atomic>
#include <functional>
#include <memory>

class CFilterParams;

class AdjustImageThread : public OCWorkerThread {
public:
    using Finished = std::function<void(int jobId)>;

    AdjustImageThread(int jobId, const Kernel::CBaseBitmap& source, const CFilterParams& params, Finished finished);
    ~AdjustImageThread() override;

    int GetJobId() const { return m_jobId; }
    // -2 before the run, 0 after a successful one, -1 after a failed one.
    int GetResultCode() const { return m_resultCode.load(); }
    // 0 until the run ends, then 100.
    int GetProgress() const { return m_progress.load(); }
    // Stops reporting the end of the run.
    void StopReporting() { m_reporting = false; }
    // The adjusted picture once the run succeeded; null otherwise.
    std::unique_ptr<Kernel::CBaseBitmap> TakeResult();

protected:
    void Run() override;

private:
    const int m_jobId;
    Kernel::CBaseBitmap m_source;
    Kernel::CBaseBitmap m_adjusted;
    std::unique_ptr<CFilterParams> m_params;
    Finished m_finished;
    std::atomic<int> m_resultCode{-2};
    std::atomic<int> m_progress{0};
    std::atomic<bool> m_reporting{true};
};
