// KendrelDoc: the picture workers it owns, the export cache and the
// sub-sampling worker.
#include "document/core/IDocExportCache.h"
#include "document/core/IDocSubsampler.h"
#include "document/core/KendrelDoc.h"
#include "platform/common/props/IClassProperty.h"

namespace {

KendrelDoc::ExportCacheFactory& CacheFactory()
{
    static KendrelDoc::ExportCacheFactory factory;
    return factory;
}

KendrelDoc::SubsamplerFactory& SubsampleFactory()
{
    static KendrelDoc::SubsamplerFactory factory;
    return factory;
}

const wchar_t* const kExportCachePathKey = L"ExportCachePath";

} // namespace

void KendrelDoc::SetExportCacheFactory(ExportCacheFactory factory)
{
    CacheFactory() = std::move(factory);
}

void KendrelDoc::SetSubsamplerFactory(SubsamplerFactory factory)
{
    SubsampleFactory() = std::move(factory);
}

IDocExportCache* KendrelDoc::GetExportCache(bool create)
{
    if (!m_exportCache && create && m_exportCachingEnabled && CacheFactory()) {
        m_exportCache = CacheFactory()(*this, std::wstring());
        if (m_exportCache && m_exportCacheHeld)
            m_exportCache->HoldThreads();
    }
    return m_exportCache.get();
}

void KendrelDoc::UpdateExportCache(CObject* object)
{
    if (!object || !m_exportCachingEnabled || m_exportCacheHeld)
        return;
    if (IDocExportCache* cache = GetExportCache(true))
        cache->QueueObject(object);
}

std::filesystem::path KendrelDoc::GetExportCacheFolder()
{
    IDocExportCache* cache = m_exportCachingEnabled ? GetExportCache(true) : nullptr;
    return cache ? cache->GetFolder() : std::filesystem::path();
}

void KendrelDoc::SetExportCacheHold(bool hold)
{
    if (hold == m_exportCacheHeld)
        return;
    m_exportCacheHeld = hold;
    if (!m_exportCache)
        return;
    if (hold)
        m_exportCache->HoldThreads();
    else
        m_exportCache->ReleaseThreads();
}

void KendrelDoc::QueueBitmapSubsample(CObject* picture, int level)
{
    if (!picture)
        return;
    if (!m_subsampler && SubsampleFactory())
        m_subsampler = SubsampleFactory()(*this);
    if (m_subsampler)
        m_subsampler->QueueSubsample(picture, level);
}

void KendrelDoc::FlushSubsampling()
{
    if (!m_subsampler)
        return;
    Lock lock(m_lock);
    m_subsampler->Cancel();
}

bool KendrelDoc::IsSubsampleIdle() const
{
    return !m_subsampler || m_subsampler->IsIdle();
}

void KendrelDoc::StopPictureWorkers()
{
    // The sub-sampling worker switches pictures the cache may be reading:
    // it goes first. Each joins its threads on destruction.
    m_subsampler.reset();
    if (m_exportCache)
        m_exportCache->StopThreads();
    m_exportCache.reset();
}

void KendrelDoc::WriteExportCachePath(IClassProperty* bag)
{
    if (!m_exportCache)
        return;
    // Written even when empty: the reader tells a fresh cache from none.
    bag->AddAttribute(kExportCachePathKey, CVariant(m_exportCache->GetRelativeFolder()));
    // The saved document names the folder: it outlives this session.
    m_exportCache->KeepFolder();
}

void KendrelDoc::ReadExportCachePath(IClassProperty* bag)
{
    CVariant value;
    if (!m_exportCachingEnabled || !CacheFactory() || !bag->GetAttribute(kExportCachePathKey, value))
        return;
    // The cache resolves the stored name inside its own base folder and
    // makes a new folder for a name that is not a plain one of its own.
    m_exportCache = CacheFactory()(*this, value.ToString());
    if (m_exportCache && m_exportCacheHeld)
        m_exportCache->HoldThreads();
}
