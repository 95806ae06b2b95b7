#include "tools/picture/RedEyeTool.h"

#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/pictures/BitmapObject.h"
#include "tools/ToolView.h"
#include "tools/guides/DashedOutline.h"
#include "tools/picture/ImageAdjustments.h"
#include "tools/picture/ImageSelectTool.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(RedEyeTool, MouseTool)

bool RedEyeTool::GetCursor(int& cursor)
{
    cursor = kCursorRedEye;
    return true;
}

void RedEyeTool::OnButtonDown(uint32_t flags, CPoint)
{
    if (m_dragMode != kModeRightPress)
        BeginDrag(kModeArea, flags);
}

int RedEyeTool::OnDragStart(uint32_t)
{
    if (!m_feedbackHidden) {
        HideFeedback();
        m_feedbackHidden = true;
    }
    m_dragMode = kModeArea;
    return 0;
}

void RedEyeTool::AfterDragEnd()
{
    m_dragMode = kModeNone;
    if (m_feedbackHidden) {
        m_feedbackHidden = false;
        ShowFeedback();
    }
}

void RedEyeTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    KendrelView* view = GetView();
    Selection* selection = ToolView::GetSelection(view);
    TileEngine* engine = ToolView::GetTileEngine(view);
    auto* picture = selection ? dynamic_cast<BitmapObject*>(selection->GetSingleObject()) : nullptr;
    auto* spread = picture ? dynamic_cast<Spread*>(picture->GetSpread()) : nullptr;
    if (m_dragging && picture && spread && engine) {
        // A click marks the point under the pointer, a drag the rectangle.
        const O2DLtGeneral toSpread = engine->GetViewToSpreadTransform(spread);
        CRect area;
        if (IsDragRectEmpty()) {
            const CPoint at = toSpread.Applied(ToPaper(point));
            area = CRect(at.x, at.y, at.x, at.y);
        } else {
            area = toSpread.Applied(GetDragRect(true)).Normalized();
        }
        CRect pixels;
        if (ImageAdjustments::SpreadRectToPixels(*picture, area, pixels))
            ImageAdjustments::AddRedEyeArea(*selection, pixels);
    }
    MouseTool::OnLButtonUp(flags, point);
    // One use: the picture tool takes over again.
    if (view)
        view->SetToolByClass(ImageSelectTool::GetThisClass(), true, true);
}

void RedEyeTool::CancelEdit()
{
    if (m_dragging) {
        m_dragMode = kModeNone;
        AbortDrag();
    }
    UpdateCursor();
    ToolView::SelectDefaultTool(GetView());
}

void RedEyeTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (erase || m_dragMode != kModeArea)
        return;
    DashedOutline::Rect(rc, GetDragRect(true), DashedOutline::FromRgb(GetFeedbackColour(nullptr)));
}
