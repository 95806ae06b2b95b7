#pragma once
// The document's cache of its pictures converted for publishing, as the
// document sees it: the cache and its workers live above this library and
// are made through the factory start-up installs (KendrelDoc::SetExportCacheFactory).
#include <filesystem>
#include <string>

class CObject;

class IDocExportCache {
public:
    virtual ~IDocExportCache() = default;

    // Empty when no folder could be made.
    virtual const std::filesystem::path& GetFolder() const = 0;
    // The folder's name saved with the document ("ExportCachePath").
    virtual std::wstring GetRelativeFolder() const = 0;
    // The document was saved naming the folder: it stays when the cache goes.
    virtual void KeepFolder() = 0;
    // Queues a picture of the document (other objects are ignored).
    virtual void QueueObject(CObject* object) = 0;
    // Holding keeps the workers from starting new jobs; releasing lets the
    // queued jobs go.
    virtual void HoldThreads() = 0;
    virtual void ReleaseThreads() = 0;
    // Stops the workers after their current job; restarting starts them
    // again with what is still queued.
    virtual void StopThreads() = 0;
    virtual void RestartThreads() = 0;
};
