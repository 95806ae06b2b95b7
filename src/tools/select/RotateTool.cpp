#include "tools/select/RotateTool.h"

#include "document/Selection.h"
#include "objects/DrawObject.h"
#include "platform/common/OCResString.h"
#include "tools/select/SelectHitTest.h"
#include "tools/select/SelectStatusText.h"

#include <cmath>

VT_IMPLEMENT_DYNCREATE(RotateTool, SelectTool)

void RotateTool::UpdateHover(uint32_t flags, CPoint point)
{
    SelectTool::UpdateHover(flags, point);
    const Selection* selection = GetSelection();
    if (m_dragMode == SelectHit::kResizeHandle && selection && selection->AllOnOneParent())
        m_dragMode = SelectHit::kRotateHandle;
}

bool RotateTool::GetCursor(int& cursor)
{
    if (m_dragMode == SelectHit::kRotateHandle) {
        cursor = kCursorRotate;
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool RotateTool::GetStatusText(std::wstring& text)
{
    const Selection* selection = GetSelection();
    if (m_dragMode != SelectHit::kObjectBody || m_dragging || !selection)
        return SelectTool::GetStatusText(text);
    text = SelectStatusText::Description(*selection, false) +
           OCResString::TextOr(3339, L"|Drag| to move, Hold |Ctrl| to move a copy. ");
    DrawObject* single = selection->GetSingleObject();
    if (single && single->CanRotate() && !single->IsLocked()) {
        const double degrees = single->GetTotalTransform().GetRotation().GetDeg() / 100.0;
        if (std::abs(degrees - m_rotationAngle) > 0.005)
            text += OCResString::TextOr(3338, L"|Double-click| to add/remove rotation.");
    }
    return true;
}

bool RotateTool::SelectEditTool(bool deactivateOld, bool init)
{
    const Selection* selection = GetSelection();
    if (selection && selection->AllOnOneParent())
        return false;
    return SelectTool::SelectEditTool(deactivateOld, init);
}

void RotateTool::OnDoubleClick(uint32_t, CPoint)
{
    if (m_dragMode == SelectHit::kRotationCentre)
        ResetRotationCentre();
    else
        ToggleRotation();
}
