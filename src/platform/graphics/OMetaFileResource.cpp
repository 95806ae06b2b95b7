#include "platform/graphics/OMetaFileResource.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(OMetaFileResource, DocResource, VERSIONABLE_SCHEMA | 1)

bool OMetaFileResource::Create(const std::filesystem::path& fileName, bool embed, const Filter::tagImportInfo* info)
{
    return DocResource::Create(fileName, embed, info) && GetOMetaFile() != nullptr;
}

bool OMetaFileResource::CreateFromOMetaFile(const OMetaFile& picture)
{
    if (picture.IsEmpty())
        return false;
    SetResourceData(picture.Save());
    return SetEmbedding(true);
}

const OMetaFile* OMetaFileResource::GetOMetaFile()
{
    // Loading tells OnDataChanged, which takes the lock: load first.
    const bool loaded = IsLoaded() || LoadResource();
    std::lock_guard lock(m_mutex);
    if (!m_parsed) {
        m_parsed = true;
        auto picture = std::make_unique<OMetaFile>();
        if (loaded && picture->Load(GetResourceData()))
            m_picture = std::move(picture);
    }
    return m_picture.get();
}

CRect OMetaFileResource::GetBBox()
{
    const OMetaFile* picture = GetOMetaFile();
    return picture ? picture->GetBBox() : CRect();
}

void OMetaFileResource::Unload()
{
    std::lock_guard lock(m_mutex);
    m_picture.reset();
    m_parsed = false;
}

} // namespace OrvelGDI
