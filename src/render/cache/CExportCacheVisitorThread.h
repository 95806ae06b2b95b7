#pragma once
// The export cache's walker: walks the whole document, or the spreads that
// changed, and queues the pictures whose cached file is missing (level 0 and
// 1) or, at level 2, deletes every picture's file and queues it again.
#include "platform/common/OCWorkerThread.h"
#include "visitors/Visitor.h"

#include <deque>
#include <mutex>

class CExportCache;
class KendrelDoc;
class Spread;

class CExportCacheVisitorThread : public OCWorkerThread, public Visitor {
public:
    struct Request {
        Spread* spread = nullptr; // null: the whole document
        int level = 0;
    };

    CExportCacheVisitorThread(KendrelDoc* document, CExportCache* cache);
    ~CExportCacheVisitorThread() override;

    // GUI thread. A request for a spread already waiting only raises its
    // level; levels above 2 are ignored.
    void RequestVisit(int level, Spread* spread);
    void RequestWholeDocument();
    bool HasRequests() const;
    // Ends a running walk and waits for it.
    void StopWalk() { StopAndWait(); }
    void Hold();
    void Unhold();
    bool IsHeld() const;

    int VisitBitmapObject(Visited<BitmapObject> object) override;
    int VisitPageContent(Spread* spread) override;

protected:
    void Run() override;

private:
    KendrelDoc* m_document;
    CExportCache* m_cache;
    std::deque<Request> m_incoming;
    std::deque<Request> m_working;
    int m_level = 0;
    bool m_wholeRequested = false;
    bool m_wholeWalk = false;
    bool m_held = false;
    mutable std::mutex m_incomingLock;
    mutable std::mutex m_flagLock;
    mutable std::mutex m_heldLock;
};
