#include "web/visitors/LargeAssetVisitor.h"

#include "document/core/IDocumentPrompt.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "web/visitors/ResourceVisitor.h"

namespace {
constexpr unsigned kLargeResourceQuestion = 7511;
}

int64_t LargeAssetVisitor::MemorySize(OrvelGDI::DocResource& resource)
{
    if (auto* bitmap = DynamicDowncast<OrvelGDI::BitmapResource>(&resource)) {
        const Kernel::PixelSize size = bitmap->GetOriginalSize();
        return int64_t(size.cx) * size.cy * 4;
    }
    return static_cast<int64_t>(resource.GetDataSize());
}

int LargeAssetVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    const int r = Visitor::VisitDrawObject(object);
    if (r != WALK_CONTINUE)
        return r;
    // The object's own references only; its children are met by the walk.
    ResourceVisitor resources(false, false, VISIT_HIDDEN_PANELS | VISIT_NONPRINTING_LAYERS | VISIT_DESIGNS);
    object->Accept(&resources);
    for (const ResourceLink& link : resources.GetLinks()) {
        if (MemorySize(*link.resource) <= kSizeLimit)
            continue;
        m_asked = true;
        m_declined = !DocumentPrompt().AskYesNo(OCResString(kLargeResourceQuestion));
        return WALK_STOP;
    }
    return r;
}
