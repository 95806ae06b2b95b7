#include "visitors/ConvertToFrameInfoVisitor.h"

#include "objects/DrawObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "platform/graphics/CVectorRC.h"

int ConvertToFrameInfoVisitor::VisitSelection(Selection* selection)
{
    return selection ? Visitor::VisitSelection(selection) : WALK_CONTINUE;
}

int ConvertToFrameInfoVisitor::VisitDrawObject(Visited<DrawObject> object)
{
    OrvelGDI::CVectorRC rc;
    object->DrawShape(rc);
    for (const OrvelGDI::CVectorRC::Record& record : rc.GetRecords())
        if (record.curve.IsClosed()) {
            ++m_count;
            break;
        }
    return WALK_CONTINUE;
}

int ConvertToFrameInfoVisitor::VisitPolyCurveObject(Visited<PolyCurveObject> curve)
{
    if (curve->GetCurve().IsClosed())
        ++m_count;
    return WALK_CONTINUE;
}

int ConvertToFrameInfoVisitor::VisitQuickShape(Visited<QuickShape> shape)
{
    const O2DOutline& outline = shape->GetOutline();
    for (size_t i = 0; i < outline.GetCount(); ++i)
        if (outline.IsClosed(i)) {
            ++m_count;
            break;
        }
    return WALK_CONTINUE;
}

int ConvertToFrameInfoVisitor::VisitFrame(Visited<Frame>)
{
    m_count = 0;
    return WALK_SKIP_CHILDREN;
}

int ConvertToFrameInfoVisitor::VisitTableObject(Visited<TableObject>)
{
    m_count = 0;
    return WALK_SKIP_CHILDREN;
}
