#include "render/SelectionDraw.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/graphics/CRenderContext.h"

void DrawSelectedOnSpread(OrvelGDI::CRenderContext& rc, const Selection& selection, const Spread* spread)
{
    Selection valid(selection);
    valid.Validate();
    // Sorted by spread (keeping selection order within one), so that the
    // run on this spread is not cut short by an object of another.
    valid.GetFirstParent();
    for (DrawObject* object = valid.GetFirstObjectOnParent(spread); object; object = valid.GetNextSibling(object)) {
        rc.PushWorldTransform(object->GetTotalTransform());
        object->Render(rc);
        rc.PopWorldTransform();
        if (rc.IsAborted())
            break;
    }
}
