#include "document/core/AdjustImageThreadManager.h"

#include "document/core/AdjustImageThread.h"
#include "document/core/AdjustImageThreadClient.h"
#include "platform/kernel/bitmap/CBaseBitmap.h"
#include "platform/raster/CCompositeFilterParams.h"

AdjustImageThreadClient::~AdjustImageThreadClient()
{
    GetAdjustImageThread().CancelClient(this);
}

AdjustImageThreadManager& GetAdjustImageThread()
{
    static AdjustImageThreadManager manager;
    return manager;
}

AdjustImageThreadManager::AdjustImageThreadManager() = default;

AdjustImageThreadManager::~AdjustImageThreadManager()
{
    std::vector<Job> jobs;
    {
        std::lock_guard lock(m_lock);
        jobs.swap(m_jobs);
    }
    // Every job, not only the first, is stopped before the list goes.
    for (Job& job : jobs) {
        job.thread->StopReporting();
        job.thread->Abort();
    }
    for (Job& job : jobs)
        job.thread->WaitUntilFinished();
}

void AdjustImageThreadManager::SetPoster(std::function<void(int jobId)> poster)
{
    std::lock_guard lock(m_lock);
    m_poster = std::move(poster);
}

void AdjustImageThreadManager::SetWaiter(std::function<bool()> waiter, std::function<void(bool ok)> endWait)
{
    std::lock_guard lock(m_lock);
    m_waiter = std::move(waiter);
    m_endWait = std::move(endWait);
}

int AdjustImageThreadManager::Start(AdjustImageThreadClient* client, const Kernel::CBaseBitmap& source,
                                    const CFilterParams& params)
{
    std::lock_guard lock(m_lock);
    if (static_cast<int>(m_jobs.size()) >= kMaxJobs || source.IsEmpty())
        return 0;
    const int id = m_nextId++;
    auto thread = std::make_unique<AdjustImageThread>(id, source, params, [this](int jobId) { JobEnded(jobId); });
    // A run that ends at once reports only after the job is listed: its
    // report waits for this lock.
    if (!thread->Start())
        return 0;
    m_jobs.push_back({std::move(thread), client});
    return id;
}

void AdjustImageThreadManager::JobEnded(int jobId)
{
    std::function<void(int)> poster;
    {
        std::lock_guard lock(m_lock);
        poster = m_poster;
    }
    if (poster)
        poster(jobId);
}

void AdjustImageThreadManager::CancelClient(AdjustImageThreadClient* client)
{
    std::lock_guard lock(m_lock);
    for (Job& job : m_jobs)
        if (job.client == client) {
            job.client = nullptr;
            job.aborted = true;
            job.thread->Abort();
        }
}

void AdjustImageThreadManager::AbortFirst()
{
    std::unique_ptr<AdjustImageThread> thread;
    {
        std::lock_guard lock(m_lock);
        if (m_jobs.empty())
            return;
        thread = std::move(m_jobs.front().thread);
        m_jobs.erase(m_jobs.begin());
    }
    thread->StopReporting();
    thread->Abort();
    thread->WaitUntilFinished();
}

int AdjustImageThreadManager::GetProgress() const
{
    std::lock_guard lock(m_lock);
    for (const Job& job : m_jobs)
        if (!job.aborted)
            return job.thread->GetProgress();
    return 0;
}

AdjustImageThreadClient* AdjustImageThreadManager::Deliver(int jobId)
{
    Job job;
    bool last = false;
    std::function<void(bool)> endWait;
    {
        std::lock_guard lock(m_lock);
        auto it = m_jobs.begin();
        while (it != m_jobs.end() && it->thread->GetJobId() != jobId)
            ++it;
        if (it == m_jobs.end())
            return nullptr; // a late message for a job already gone
        job = std::move(*it);
        m_jobs.erase(it);
        last = m_jobs.empty();
        endWait = m_waiting ? m_endWait : nullptr;
    }
    job.thread->StopReporting();
    job.thread->WaitUntilFinished();
    AdjustImageThreadClient* client = job.aborted ? nullptr : job.client;
    if (client)
        client->OnAdjustedImage(job.thread->TakeResult());
    job.thread.reset();
    if (last && endWait)
        endWait(true);
    return client;
}

bool AdjustImageThreadManager::WaitForAll()
{
    std::function<bool()> waiter;
    {
        std::lock_guard lock(m_lock);
        if (m_jobs.empty())
            return true;
        waiter = m_waiter;
        m_waiting = static_cast<bool>(waiter);
    }
    if (waiter) {
        const bool ok = waiter();
        std::lock_guard lock(m_lock);
        m_waiting = false;
        return ok;
    }
    // No window to wait in: each job is waited for and delivered here.
    for (;;) {
        int id = 0;
        {
            std::lock_guard lock(m_lock);
            if (m_jobs.empty())
                return true;
            id = m_jobs.front().thread->GetJobId();
        }
        Deliver(id);
    }
}

bool AdjustImageThreadManager::IsIdle() const
{
    std::lock_guard lock(m_lock);
    return m_jobs.empty();
}

int AdjustImageThreadManager::GetJobCount() const
{
    std::lock_guard lock(m_lock);
    return static_cast<int>(m_jobs.size());
}

const CFilterParams* FindFilterParams(const CFilterParams* params, int type)
{
    if (!params)
        return nullptr;
    if (params->GetType() == type)
        return params;
    if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(params))
        for (int i = 0; i < composite->GetCount(); ++i)
            if (const CFilterParams* found = FindFilterParams(composite->GetAt(i), type))
                return found;
    return nullptr;
}

std::unique_ptr<CFilterParams> MergeFilterParams(const CFilterParams& newParams, const CFilterParams& existing)
{
    if (existing.GetType() == newParams.GetType())
        return newParams.Clone();
    if (const auto* composite = dynamic_cast<const CCompositeFilterParams*>(&existing)) {
        auto merged = std::make_unique<CCompositeFilterParams>();
        for (int i = 0; i < composite->GetCount(); ++i)
            if (const CFilterParams* child = composite->GetAt(i))
                merged->AddParams(*MergeFilterParams(newParams, *child));
        return merged;
    }
    return existing.Clone();
}
