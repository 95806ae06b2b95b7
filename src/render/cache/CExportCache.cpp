#include "render/cache/CExportCache.h"

#include "document/Spread.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/kernel/diagnostics/Diagnostics.h"
#include "render/cache/ExportCacheFolder.h"

CExportCache::CExportCache(KendrelDoc* document, const std::wstring& savedName, bool persistent,
                           bool deleteCacheFiles, CExportCacheThread::Writer writer)
    : m_document(document), m_base(ExportCacheFolder::GetBase(deleteCacheFiles))
{
    if (!savedName.empty()) {
        m_folder = ExportCacheFolder::Resolve(m_base, savedName);
        std::error_code ec;
        if (!m_folder.empty() && !std::filesystem::is_directory(m_folder, ec))
            std::filesystem::create_directory(m_folder, ec);
        m_persistent = persistent && !m_folder.empty();
    }
    if (m_folder.empty())
        m_folder = ExportCacheFolder::CreateNew(m_base);
    if (m_folder.empty())
        Diagnostics::Log(Diagnostics::Level::Warning, Diagnostics::Category::Files,
                         "Failed to create bitmap cache directory");
    m_export = std::make_unique<CExportCacheThread>(document, m_folder, std::move(writer));
    m_visitor = std::make_unique<CExportCacheVisitorThread>(document, this);
}

CExportCache::~CExportCache()
{
    m_visitor.reset();
    m_export.reset();
    if (!m_keepFolder && !m_persistent)
        ExportCacheFolder::Remove(m_base, m_folder);
}

std::wstring CExportCache::GetRelativeFolder() const
{
    return m_folder.empty() ? std::wstring() : m_folder.filename().wstring();
}

void CExportCache::AddObject(BitmapObject* object, Spread* spread, bool requestVisit)
{
    if (!object || !object->GetParent() || m_folder.empty())
        return;
    m_export->Enqueue(object, spread);
    if (!requestVisit)
        return;
    Spread* on = spread ? spread : dynamic_cast<Spread*>(object->GetSpread());
    if (!on)
        return;
    m_visitor->RequestVisit(1, on->IsMasterSpread() ? nullptr : on);
}

void CExportCache::QueueObject(CObject* object)
{
    AddObject(dynamic_cast<BitmapObject*>(object), nullptr, true);
}

void CExportCache::RequestVisit(int kind, Spread* spread)
{
    m_visitor->RequestVisit(kind == 1 ? 1 : kind == 2 ? 2 : 0, spread);
}

void CExportCache::HoldThreads()
{
    m_visitor->Hold();
    m_export->Hold();
}

void CExportCache::ReleaseThreads()
{
    m_export->ReleaseHold();
    m_visitor->Unhold();
}

void CExportCache::StopThreads()
{
    m_visitor->StopWalk();
    m_export->Stop(true);
}

void CExportCache::RestartExport(bool clearStop)
{
    if (!m_export->IsExecuting())
        m_export->StartIfAllowed(clearStop);
}

void CExportCache::OnTimer(bool periodic)
{
    if (m_visitor->IsExecuting())
        return;
    if (periodic)
        m_visitor->RequestWholeDocument();
    if (m_visitor->HasRequests())
        m_visitor->Start();
}
