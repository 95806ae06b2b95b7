#include "web/visitors/MissingResourceVisitor.h"

#include "platform/graphics/pictures/DocResource.h"

int MissingResourceVisitor::AddResource(DrawObject*, OrvelGDI::DocResource* resource)
{
    if (resource && resource->IsEmbedded() && resource->GetResourceData().empty()) {
        resource->SetEmbedding(false);
        ++m_repaired;
    }
    return WALK_CONTINUE;
}
