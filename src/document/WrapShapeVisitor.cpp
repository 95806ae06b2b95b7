#include "document/WrapShapeVisitor.h"

#include "document/IWrapFrame.h"
#include "objects/DrawObject.h"

void WrapShapeVisitor::Walk(DrawObject& root)
{
    Visit(root);
    for (Tree* child = root.GetFirstChild(); child; child = child->GetNextSibling())
        if (auto* object = dynamic_cast<DrawObject*>(child))
            Walk(*object);
}

void WrapShapeVisitor::Visit(DrawObject& object)
{
    if (auto* frame = dynamic_cast<IWrapFrame*>(&object)) {
        m_frames.push_back(frame);
        m_frameObjects.push_back(&object);
        if (frame->GetContinuedFrameType() != 0)
            return;
    }
    if (!object.IsSpreadOrLayer() && !object.GetWrapOutline().IsAuto() && !object.GetInlineHolder())
        m_shapes.push_back(&object);
}
