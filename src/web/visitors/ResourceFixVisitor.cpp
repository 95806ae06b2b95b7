#include "web/visitors/ResourceFixVisitor.h"

#include "attributes/Hyperlink.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/JavaClassResource.h"
#include "web/objects/java/JavaAppletObject.h"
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

int ResourceFixVisitor::VisitJavaAppletObject(Visited<JavaAppletObject> applet)
{
    if (auto* old = dynamic_cast<JavaClassResource*>(applet->GetClassResource())) {
        const Kernel::CPtr<FileResource> file(new FileResource(*old));
        applet->SetClassResource(file.get());
    }
    return WALK_CONTINUE;
}

int ResourceFixVisitor::VisitAnimatedMarqueeObject(Visited<AnimatedMarqueeObject> marquee)
{
    marquee->ClearResources();
    return WALK_CONTINUE;
}
