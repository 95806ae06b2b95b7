#include "platform/graphics/MetafileResource.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(MetafileResource, DocResource, VERSIONABLE_SCHEMA | 1)

bool MetafileResource::Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info)
{
    if (!DocResource::Create(fileName, embed, info))
        return false;
    return GetMetafile() != nullptr;
}

const CMetafile* MetafileResource::GetMetafile()
{
    // Loading tells OnDataChanged, which takes the lock: load first.
    const bool loaded = IsLoaded() || LoadResource();
    std::lock_guard lock(m_mutex);
    if (!m_parsed) {
        m_parsed = true;
        if (loaded) {
            auto metafile = std::make_unique<CMetafile>();
            if (metafile->Load(GetResourceData()))
                m_metafile = std::move(metafile);
        }
    }
    return m_metafile.get();
}

CRect MetafileResource::GetBBox()
{
    const CMetafile* metafile = GetMetafile();
    return metafile ? metafile->GetBBox() : CRect();
}

void MetafileResource::Unload()
{
    std::lock_guard lock(m_mutex);
    m_metafile.reset();
    m_parsed = false;
}

} // namespace OrvelGDI
