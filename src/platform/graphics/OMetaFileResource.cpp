#include "platform/graphics/OMetaFileResource.h"

namespace OrvelGDI {

VT_IMPLEMENT_SERIAL(OMetaFileResource, DocResource, VERSIONABLE_SCHEMA | 1)

bool OMetaFileResource::CreateFromOMetaFile(const OMetaFile& picture)
{
    if (picture.IsEmpty())
        return false;
    SetResourceData(picture.Save());
    return SetEmbedding(true);
}

} // namespace OrvelGDI
