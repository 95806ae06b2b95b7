#include "render/cache/CExportCacheVisitorThread.h"

#include "document/core/KendrelDoc.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "render/cache/CExportCache.h"

#include <algorithm>

CExportCacheVisitorThread::CExportCacheVisitorThread(KendrelDoc* document, CExportCache* cache)
    : Visitor(0, true), m_document(document), m_cache(cache)
{
}

CExportCacheVisitorThread::~CExportCacheVisitorThread()
{
    StopAndWait();
}

void CExportCacheVisitorThread::RequestVisit(int level, Spread* spread)
{
    if (level < 0 || level > 2)
        return;
    std::lock_guard lock(m_incomingLock);
    for (Request& r : m_incoming)
        if (r.spread == spread) {
            r.level = std::max(r.level, level);
            return;
        }
    m_incoming.push_back({spread, level});
}

void CExportCacheVisitorThread::RequestWholeDocument()
{
    std::lock_guard lock(m_flagLock);
    m_wholeRequested = true;
}

bool CExportCacheVisitorThread::HasRequests() const
{
    {
        std::lock_guard lock(m_incomingLock);
        if (!m_incoming.empty())
            return true;
    }
    std::lock_guard lock(m_flagLock);
    return m_wholeRequested;
}

void CExportCacheVisitorThread::Hold()
{
    std::lock_guard lock(m_heldLock);
    m_held = true;
}

void CExportCacheVisitorThread::Unhold()
{
    std::lock_guard lock(m_heldLock);
    m_held = false;
}

bool CExportCacheVisitorThread::IsHeld() const
{
    std::lock_guard lock(m_heldLock);
    return m_held;
}

void CExportCacheVisitorThread::Run()
{
    if (IsHeld())
        return;
    int wholeLevel = 0;
    {
        std::lock_guard lock(m_incomingLock);
        bool whole = false;
        for (const Request& r : m_incoming)
            if (!r.spread) {
                wholeLevel = std::max(wholeLevel, r.level);
                whole = true;
            }
        // Requests at or below the whole document's level are covered by its walk.
        for (const Request& r : m_incoming)
            if (r.spread && (!whole || r.level > wholeLevel))
                m_working.push_back(r);
        m_incoming.clear();
        if (whole) {
            std::lock_guard flags(m_flagLock);
            m_wholeRequested = true;
        }
    }
    {
        std::lock_guard flags(m_flagLock);
        m_wholeWalk = m_wholeRequested;
        m_wholeRequested = false;
    }
    {
        std::lock_guard documentLock(m_document->GetLock());
        if (m_wholeWalk) {
            m_level = wholeLevel;
            VisitDocument(m_document);
        } else {
            for (const Request& r : m_working) {
                m_level = r.level;
                if (VisitPageContent(r.spread) == 2)
                    break;
            }
        }
    }
    m_working.clear();
}

int CExportCacheVisitorThread::VisitPageContent(Spread* spread)
{
    if (IsAborting())
        return 2;
    const int before = m_level;
    if (m_wholeWalk)
        for (const Request& r : m_working)
            if (r.spread == spread)
                m_level = r.level;
    const int result = Visitor::VisitPageContent(spread);
    m_level = before;
    return result;
}

int CExportCacheVisitorThread::VisitBitmapObject(Visited<BitmapObject> visited)
{
    if (IsAborting())
        return 2;
    BitmapObject* object = visited.Get();
    if (object->GetBitmapResource()) {
        const OrvelGDI::CExportCacheData* record = object->GetExportCacheData();
        bool queue = !record || !record->HasCachedImage();
        if (m_level == 2 && record) {
            object->EnsureExportCacheData().Discard();
            queue = true;
        }
        if (queue)
            m_cache->AddObject(object, nullptr, false);
    }
    return Visitor::VisitBitmapObject(visited);
}
