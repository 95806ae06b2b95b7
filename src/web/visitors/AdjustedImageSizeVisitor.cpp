#include "web/visitors/AdjustedImageSizeVisitor.h"

#include "objects/pictures/BitmapObject.h"

int AdjustedImageSizeVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    if (auto* bitmap = DynamicDowncast<BitmapObject>(object.Get()))
        if (const OrvelGDI::DocResource* own = bitmap->GetAdjustedResource())
            m_total += static_cast<int64_t>(own->GetDataSize());
    return WALK_CONTINUE;
}
