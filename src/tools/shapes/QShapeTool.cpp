#include "tools/shapes/QShapeTool.h"

#include "document/core/KendrelDoc.h"
#include "objects/shapes/QuickShape.h"

VT_IMPLEMENT_DYNCREATE(QShapeTool, PlacementTool)

bool QShapeTool::GetCursor(int& cursor)
{
    if (m_dragMode == kModePan || IsGuideMode(m_dragMode))
        return PlacementTool::GetCursor(cursor);
    cursor = kCursorCrosshair;
    return true;
}

void QShapeTool::Activate()
{
    PlacementTool::Activate();
    auto shape = std::make_unique<QuickShape>();
    shape->SetShapeType(QuickShapeTypes::TypeOfCommand(m_shapeCommand));
    // A new shape takes the document's line and fill for new shapes.
    if (KendrelDoc* document = GetDocument())
        shape->ApplyDefaultAttributes(document->GetDocSettings());
    SetPendingObject(std::move(shape));
}

void QShapeTool::AddContextBarControls()
{
    for (uint32_t id : {kCmdResetParameters, 0u, 40982u, 40983u, 40981u})
        UpdateContextBarControl(id);
}
