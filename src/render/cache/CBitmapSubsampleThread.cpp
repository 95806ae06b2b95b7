#include "render/cache/CBitmapSubsampleThread.h"

#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCAutoSave.h"
#include "platform/kernel/diagnostics/Diagnostics.h"
#include "platform/system/RegisteredMessage.h"
#include "render/cache/IWorkerMessageWindow.h"

#include <exception>

CBitmapSubsampleThread::CBitmapSubsampleThread(KendrelDoc* document, IWorkerMessageWindow* window)
    : m_document(document), m_window(window)
{
}

CBitmapSubsampleThread::~CBitmapSubsampleThread()
{
    StopAndWait();
    int dropped;
    {
        std::lock_guard lock(m_queueLock);
        dropped = static_cast<int>(m_queue.size());
        m_queue.clear();
    }
    ResumeSaves(dropped + m_unposted.exchange(0));
}

void CBitmapSubsampleThread::PauseSaves()
{
    if (OCAutoSave* autoSave = m_document ? m_document->GetAutoSave() : nullptr)
        autoSave->Pause();
}

void CBitmapSubsampleThread::ResumeSaves(int count)
{
    if (OCAutoSave* autoSave = m_document ? m_document->GetAutoSave() : nullptr)
        for (int i = 0; i < count; ++i)
            autoSave->Resume();
}

void CBitmapSubsampleThread::QueueSubsample(CObject* picture, int level)
{
    if (auto* object = dynamic_cast<BitmapObject*>(picture))
        Enqueue({object, level});
}

void CBitmapSubsampleThread::Enqueue(const SubsampleJob& job)
{
    if (!job.object)
        return;
    int replaced = 0;
    bool start = false;
    {
        std::lock_guard lock(m_queueLock);
        for (auto it = m_queue.begin(); it != m_queue.end();)
            if (it->object == job.object) {
                it = m_queue.erase(it);
                ++replaced;
            } else {
                ++it;
            }
        m_queue.push_back(job);
        // A run that found the queue empty may not have ended yet: only the
        // queue's own flag says whether this job would be taken.
        start = !m_draining && !IsAborting();
        m_draining = m_draining || start;
    }
    PauseSaves();
    ResumeSaves(replaced);
    if (start) {
        WaitUntilFinished(kInfinite); // the last run has returned; let it end
        if (!Start()) {
            std::lock_guard lock(m_queueLock);
            m_draining = false;
        }
    }
}

void CBitmapSubsampleThread::Run()
{
    const auto drained = [this] {
        std::lock_guard lock(m_queueLock);
        m_draining = false;
    };
    if (m_suspended.load())
        return drained();
    while (!IsAborting()) {
        SubsampleJob job;
        {
            std::lock_guard lock(m_queueLock);
            if (m_queue.empty()) {
                m_draining = false;
                return;
            }
            job = m_queue.front();
            m_queue.pop_front();
        }
        if (m_document)
            m_document->GetLock().Lock();
        try {
            job.object->SetSubsampleLevel(job.subsampleIndex, false);
        } catch (const std::exception& e) {
            // The job counts as done; the picture keeps the level it had.
            Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Threads,
                             std::string("picture level not switched: ") + e.what());
        }
        if (m_document)
            m_document->GetLock().Unlock();
        if (m_window && m_window->IsWindow()) {
            if (!m_suspended.load())
                m_window->PostMessage(RegisteredMessages::BitmapSubsample_InvalidateBitmapRect,
                                      reinterpret_cast<intptr_t>(job.object));
            m_window->PostMessage(RegisteredMessages::BitmapSubsample_ResumeSaves, 0);
        } else {
            ++m_unposted;
        }
    }
    drained();
}

void CBitmapSubsampleThread::OnResumeSaves()
{
    ResumeSaves(1);
}

void CBitmapSubsampleThread::Cancel()
{
    // One level of the caller's lock goes, so that a running job can finish.
    if (m_document)
        m_document->GetLock().Unlock();
    m_suspended.store(true);
    if (IsExecuting()) {
        Abort();
        WaitUntilFinished(kInfinite);
    }
    if (m_window && m_window->IsWindow())
        m_window->PumpMessages();
    int dropped;
    {
        std::lock_guard lock(m_queueLock);
        dropped = static_cast<int>(m_queue.size());
        m_queue.clear();
    }
    ResumeSaves(dropped + m_unposted.exchange(0));
    if (m_document)
        m_document->GetLock().Lock();
    m_suspended.store(false);
}

bool CBitmapSubsampleThread::IsIdle() const
{
    std::lock_guard lock(m_queueLock);
    return m_queue.empty() && !IsExecuting();
}

size_t CBitmapSubsampleThread::GetQueueSize() const
{
    std::lock_guard lock(m_queueLock);
    return m_queue.size();
}
