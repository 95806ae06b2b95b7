#include "objects/PictureKinds.h"

#include "objects/DrawObject.h"
#include "platform/classlib/CObject.h"
#include "platform/graphics/pictures/DocResource.h"

namespace {

struct Table {
    std::vector<PictureKind> kinds;
    std::function<std::unique_ptr<DrawObject>()> emptyPicture;
};

// Filled at start-up, read afterwards.
Table& TheTable()
{
    static Table table;
    return table;
}

} // namespace

void PictureKinds::Register(PictureKind kind)
{
    if (kind.resourceClass && kind.objectClass && kind.create)
        TheTable().kinds.push_back(std::move(kind));
}

void PictureKinds::RegisterEmptyPicture(std::function<std::unique_ptr<DrawObject>()> create)
{
    TheTable().emptyPicture = std::move(create);
}

const PictureKind* PictureKinds::Find(const OrvelGDI::DocResource& resource)
{
    for (const PictureKind& kind : TheTable().kinds)
        if (resource.IsKindOf(kind.resourceClass))
            return &kind;
    return nullptr;
}

const std::vector<PictureKind>& PictureKinds::GetAll()
{
    return TheTable().kinds;
}

std::unique_ptr<DrawObject> PictureKinds::CreateEmptyPicture()
{
    return TheTable().emptyPicture ? TheTable().emptyPicture() : nullptr;
}

void PictureKinds::Reset()
{
    TheTable() = Table();
}

std::unique_ptr<DrawObject> CreatePictureObjectForResource(OrvelGDI::DocResource* resource)
{
    const PictureKind* kind = resource ? PictureKinds::Find(*resource) : nullptr;
    if (!kind)
        return nullptr;
    std::unique_ptr<DrawObject> picture = kind->create();
    if (picture && kind->setResource)
        kind->setResource(*picture, *resource);
    return picture;
}
