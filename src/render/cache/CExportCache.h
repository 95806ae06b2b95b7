#pragma once
// A document's on-disk cache of its pictures converted for publishing: the
// cache folder, the worker that converts queued pictures into it, and the
// walker that finds the pictures whose file is missing or out of date. The
// GUI thread calls everything here; the workers take the document lock for
// each job.
#include "document/core/IDocExportCache.h"
#include "render/cache/CExportCacheThread.h"
#include "render/cache/CExportCacheVisitorThread.h"

#include <filesystem>
#include <memory>
#include <string>

class BitmapObject;
class KendrelDoc;
class Spread;

class CExportCache : public IDocExportCache {
public:
    // With a saved relative name (the document's "ExportCachePath") the
    // folder is reused when the name is safe; otherwise, or without one, a
    // new folder is made. `deleteCacheFiles` is the "DeleteCacheFiles" setting.
    CExportCache(KendrelDoc* document, const std::wstring& savedName, bool persistent, bool deleteCacheFiles,
                 CExportCacheThread::Writer writer = {});
    // Stops the workers; the folder goes unless it was kept or reused.
    ~CExportCache() override;
    CExportCache(const CExportCache&) = delete;
    CExportCache& operator=(const CExportCache&) = delete;

    // Empty when no folder could be made (the cache then writes nothing).
    const std::filesystem::path& GetFolder() const override { return m_folder; }
    const std::filesystem::path& GetBaseFolder() const { return m_base; }
    // The name saved with the document.
    std::wstring GetRelativeFolder() const override;
    // The document was saved naming the folder: it stays when the cache goes.
    void KeepFolder() override { m_keepFolder = true; }
    bool IsPersistent() const { return m_persistent; }

    // Queues a picture (not one in a table, nor one without a parent); with
    // requestVisit, its spread is walked again (the whole document when it
    // is a master spread).
    void AddObject(BitmapObject* object, Spread* spread, bool requestVisit);
    // Kind 1 and 2 are walk levels 1 and 2; any other kind level 0.
    void RequestVisit(int kind, Spread* spread);
    void RemoveQueuedJobs(const BitmapObject* object) { m_export->RemoveJobsFor(object); }
    void ClearQueue() { m_export->ClearQueue(); }
    // Publishing holds the workers, or stops them and restarts afterwards.
    void HoldThreads() override;
    void ReleaseThreads() override;
    void StopThreads() override;
    void RestartExport(bool clearStop);
    // The document's side: a picture queued with a walk of its spread; a
    // restart clears the stop.
    void QueueObject(CObject* object) override;
    void RestartThreads() override { RestartExport(true); }
    // The timer's turn: starts a walk when one is asked for (a whole-document
    // walk when `periodic`).
    void OnTimer(bool periodic);

    CExportCacheThread& GetExportThread() { return *m_export; }
    CExportCacheVisitorThread& GetVisitorThread() { return *m_visitor; }

private:
    KendrelDoc* m_document;
    std::filesystem::path m_base;
    std::filesystem::path m_folder;
    bool m_persistent = false;
    bool m_keepFolder = false;
    std::unique_ptr<CExportCacheThread> m_export;
    std::unique_ptr<CExportCacheVisitorThread> m_visitor;
};
