#include "web/site/edit/MoveAttachedObjects.h"

#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/Spread.h"
#include "platform/geometry/O2DLtGeneral.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/geometry/O2DLtTranslate.h"

void MoveAttachedObjects(Spread* spread, int32_t dx, int32_t dy)
{
    if (!spread || (dx == 0 && dy == 0))
        return;
    for (Tree* child = spread->GetFirstChild(); child; child = child->GetNextSibling()) {
        auto* layer = dynamic_cast<Layer*>(child);
        if (!layer || !layer->GetInfo() || !layer->GetInfo()->IsPrimary())
            continue;
        const O2DLtRotate toPage = layer->GetTransform().GetRotation();
        const O2DLtRotate back = O2DLtRotate(-toPage.GetAngle());
        for (Tree* item = layer->GetFirstChild(); item; item = item->GetNextSibling()) {
            auto* object = dynamic_cast<DrawObject*>(item);
            if (!object || (!object->IsAttachedToRight() && !object->IsAttachedToBottom()))
                continue;
            const CPoint offsets = object->GetAttachOffsets();
            O2DLtGeneral move(toPage);
            if (object->IsAttachedToRight())
                move.Combine(O2DLtTranslate(dx - offsets.x, 0));
            if (object->IsAttachedToBottom())
                move.Combine(O2DLtTranslate(0, dy - offsets.y));
            move.Combine(back);
            object->Transform(move, true);
        }
    }
}
