#include "visitors/SelectAllLayersVisitor.h"

#include "document/Layer.h"
#include "document/Spread.h"
#include "visitors/ClassNames.h"

int SelectAllLayersVisitor::VisitLayer(Visited<Layer> layer)
{
    Tree* parent = layer->GetParent();
    if (DynamicDowncast<Spread>(parent) || IsKindOfNamed(parent, "InnerSpread"))
        Gather(layer);
    return WALK_SKIP_CHILDREN;
}
