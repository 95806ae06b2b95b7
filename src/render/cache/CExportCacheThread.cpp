#include "render/cache/CExportCacheThread.h"

#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "platform/graphics/pictures/CLtBitmap.h"

#include <system_error>

CExportCacheThread::CExportCacheThread(KendrelDoc* document, std::filesystem::path folder, Writer writer)
    : m_document(document), m_folder(std::move(folder)), m_writer(std::move(writer))
{
}

CExportCacheThread::~CExportCacheThread()
{
    StopAndWait();
}

void CExportCacheThread::Enqueue(BitmapObject* object, Spread* spread)
{
    if (!object)
        return;
    {
        std::lock_guard lock(m_queueLock);
        std::erase_if(m_queue, [object](const ExportCacheJob& j) { return j.object == object; });
        m_queue.push_back({object, spread, object->GetBBox()});
    }
    if (!IsExecuting() && !IsAborting() && !IsHeld())
        StartIfAllowed(false);
}

void CExportCacheThread::RemoveJobsFor(const BitmapObject* object)
{
    std::lock_guard lock(m_queueLock);
    std::erase_if(m_queue, [object](const ExportCacheJob& j) { return j.object == object; });
}

void CExportCacheThread::ClearQueue()
{
    std::lock_guard lock(m_queueLock);
    m_queue.clear();
}

size_t CExportCacheThread::GetQueueSize() const
{
    std::lock_guard lock(m_queueLock);
    return m_queue.size();
}

void CExportCacheThread::Hold()
{
    std::lock_guard lock(m_heldLock);
    m_held = true;
}

bool CExportCacheThread::IsHeld() const
{
    std::lock_guard lock(m_heldLock);
    return m_held;
}

void CExportCacheThread::ReleaseHold()
{
    {
        std::lock_guard lock(m_heldLock);
        if (!m_held)
            return;
        m_held = false;
    }
    if (GetQueueSize() > 0 && !IsAborting() && !IsExecuting())
        StartIfAllowed(false);
}

void CExportCacheThread::StartIfAllowed(bool clearStop)
{
    std::lock_guard lock(m_startLock);
    if (clearStop)
        m_stopped = false;
    if (!m_stopped)
        Start();
}

void CExportCacheThread::Stop(bool wait)
{
    std::lock_guard lock(m_startLock);
    m_stopped = true;
    if (IsExecuting())
        Abort();
    if (wait)
        WaitUntilFinished(kInfinite);
}

bool CExportCacheThread::IsStopped() const
{
    std::lock_guard lock(m_startLock);
    return m_stopped;
}

bool CExportCacheThread::HasSource(BitmapObject& object)
{
    OrvelGDI::BitmapResource* resource = object.GetBitmapResource();
    if (!resource)
        return false;
    if (resource->IsEmbedded())
        return resource->GetDataSize() > 0 || resource->HasOriginal();
    // A linked picture: its file is looked for without holding the document.
    const std::filesystem::path file = resource->GetFileName();
    m_document->GetLock().Unlock();
    std::error_code ec;
    const bool exists = !file.empty() && std::filesystem::is_regular_file(file, ec);
    m_document->GetLock().Lock();
    return exists && object.GetBitmapResource() == resource;
}

void CExportCacheThread::Convert(const ExportCacheJob& job)
{
    BitmapObject& object = *job.object;
    OrvelGDI::CExportCacheData& record = object.EnsureExportCacheData();
    record.SetCachePath(m_folder);
    Spread* spread = job.spread ? job.spread : dynamic_cast<Spread*>(object.GetSpread());
    // A picture on the pasteboard is never published. (Asked without making
    // the pasteboard: this thread never changes the document.)
    if (!spread || spread->IsDocumentPasteboard())
        return;
    object.SetExportCacheBusy(true);
    bool written = false;
    if (m_writer) {
        written = m_writer(m_document, spread, &object, job.bounds, record);
    } else if (OrvelGDI::BitmapResource* resource = object.GetBitmapResource()) {
        const Kernel::CPtr<OrvelGDI::CLtBitmap> full = resource->GetBitmap(true);
        written = full && record.StoreImage(*full);
    }
    if (!written)
        record.Discard(); // nothing half-written stays; the next walk queues it again
    else
        ++m_written;
    object.SetExportCacheBusy(false);
}

void CExportCacheThread::Run()
{
    while (!IsAborting()) {
        if (IsHeld())
            return;
        ExportCacheJob job;
        {
            std::lock_guard lock(m_queueLock);
            if (m_queue.empty())
                return;
            job = m_queue.front();
            m_queue.pop_front();
        }
        std::lock_guard documentLock(m_document->GetLock());
        if (!HasSource(*job.object)) {
            ++m_dropped;
            continue;
        }
        if (IsAborting()) {
            std::lock_guard lock(m_queueLock);
            m_queue.push_front(job);
            return;
        }
        Convert(job);
    }
}
