#include "web/visitors/ResourceFixVisitor.h"

#include "attributes/Hyperlink.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/SoundResource.h"
#include "web/export/resources/VideoResource.h"
#include "web/objects/video/VideoObject.h"

int ResourceFixVisitor::VisitVideoObject(Visited<VideoObject> object)
{
    Hyperlink* link = object->GetHyperlink();
    if (!link || link->GetType() != Hyperlink::kFile)
        return WALK_CONTINUE;
    OrvelGDI::DocResource* media = link->GetFileResource();
    if (!DynamicDowncast<SoundResource>(media) && !DynamicDowncast<VideoResource>(media))
        return WALK_CONTINUE;
    const Kernel::CPtr<OrvelGDI::DocResource> file(new FileResource(*media));
    link->SetFile(file.get(), link->GetOutputFile().GetSavedPath());
    return WALK_CONTINUE;
}
