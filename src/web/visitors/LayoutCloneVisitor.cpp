#include "web/visitors/LayoutCloneVisitor.h"

#include "document/Spread.h"

void LayoutCloneVisitor::OnCloned(DrawObject* clone, DrawObject*)
{
    if (auto* spread = dynamic_cast<Spread*>(clone))
        spread->SetDocument(GetTargetDocument());
}
