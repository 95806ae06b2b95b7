#include "tools/curve/BezierTool.h"

#include "document/core/AppSettingsSource.h"
#include "tools/IToolWindow.h"
#include "tools/curve/CurveCreation.h"
#include "tools/select/SelectHitTest.h"

VT_IMPLEMENT_DYNCREATE(BezierTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(BezierTool, SelectTool)
    VT_ON_COMMAND_RANGE(PolyCurveEditor::kCmdSymmetricSegments, PolyCurveEditor::kCmdSmartSegments, OnCurveCommand)
    VT_ON_UPDATE_COMMAND_UI_RANGE(PolyCurveEditor::kCmdSymmetricSegments, PolyCurveEditor::kCmdSmartSegments,
                                  OnUpdateCurveCommand)
    VT_ON_COMMAND_RANGE(PolyCurveEditor::kCmdCloseCurve, PolyCurveEditor::kCmdCloseCurve, OnCurveCommand)
    VT_ON_UPDATE_COMMAND_UI(PolyCurveEditor::kCmdCloseCurve, OnUpdateCurveCommand)
    VT_ON_COMMAND_RANGE(PolyCurveEditor::kCmdBreakCurve, PolyCurveEditor::kCmdBreakCurve, OnCurveCommand)
    VT_ON_UPDATE_COMMAND_UI(PolyCurveEditor::kCmdBreakCurve, OnUpdateCurveCommand)
VT_END_MESSAGE_MAP()

BezierTool::BezierTool()
{
    SetAllNodesSelectable(false);
    SetMarkEndNode(true);
    SetControlHandlesHitTestable(true);
    SetControlHandlesShown(false);
    SetCreating(true);
    SetSegmentType(GetAppSettingInt(kSegmentSetting, kSegmentSmart));
}

BezierTool::~BezierTool() { SetAppSetting(kSegmentSetting, GetSegmentType()); }

bool BezierTool::GetCurve(O2DPolyCurve& curve)
{
    return CopyCurveObjectCurve(GetEditedObject(), curve) && curve.GetSize() > 0;
}

bool BezierTool::GetCursor(int& cursor)
{
    if (m_dragMode != kCurveEditMode)
        return SelectTool::GetCursor(cursor);
    if (!GetCursorId(cursor))
        cursor = kCursorArrow;
    return true;
}

bool BezierTool::GetStatusText(std::wstring& text)
{
    if (IsEngaged())
        return PolyCurveEditor::GetStatusText(text);
    return SelectTool::GetStatusText(text);
}

void BezierTool::OnKeyUp(uint32_t, uint32_t, uint32_t) { SetKey(0); }

void BezierTool::OnKeyDown(uint32_t key, uint32_t, uint32_t)
{
    PolyCurveEditor::OnKeyDown(key, Window().IsKeyDown(0x10), false);
}

void BezierTool::CancelEdit()
{
    // Nothing left to cancel: the tool that suits the selection takes over.
    if (!CancelInOwner())
        SelectTool::SelectEditTool(true, true);
}

void BezierTool::Activate()
{
    Attach(this);
    SelectTool::Activate();
}

void BezierTool::AddContextBarControls()
{
    for (uint32_t id : {40266u, 40270u, 0u, 40263u, 40262u, 40264u, 0u, 40982u, 40983u, 0u, 40980u, 0u, 40981u, 0u,
                        40979u, 40985u, 40984u})
        UpdateContextBarControl(id);
}

void BezierTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    GuideTool::DrawFeedbackShapes(rc, erase);
    PolyCurveEditor::DrawFeedback(&rc, erase);
}

void BezierTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (m_dragMode == kCurveEditMode)
        PolyCurveEditor::DrawDragFeedback(&rc, erase);
}

void BezierTool::SnapStartPoint(CPoint& point)
{
    if (m_dragMode == kCurveEditMode)
        GetSnapReference(point);
    else
        SelectTool::SnapStartPoint(point);
}

void BezierTool::SnapDragPoint(CPoint& point)
{
    if (m_dragMode == kCurveEditMode)
        ConstrainDragPoint(point, Window().IsKeyDown(0x10));
    else
        SelectTool::SnapDragPoint(point);
}

void BezierTool::UpdateHover(uint32_t flags, CPoint point) { HitTest(point, flags); }

void BezierTool::OnButtonDown(uint32_t flags, CPoint point)
{
    std::wstring refusal;
    if (!CurveCreation::CanDrawAt(GetView(), ToPaper(point), refusal)) {
        Warn(refusal);
        m_dragMode = kModeNone;
        UpdateHover(flags, point);
        return;
    }
    if (PolyCurveEditor::OnButtonDown(flags, point))
        BeginDrag(kCurveEditMode, flags, point);
    else
        SelectTool::OnButtonDown(flags, point);
}

int BezierTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode != kCurveEditMode)
        return SelectTool::OnDragStart(flags);
    PolyCurveEditor::OnDragStart();
    return 0;
}

void BezierTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode != kCurveEditMode)
        SelectTool::OnDragMove(flags);
    else
        PolyCurveEditor::OnDragMove();
}

int BezierTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode != kCurveEditMode)
        return SelectTool::OnDragEnd(flags);
    PolyCurveEditor::OnDragEnd();
    return 0;
}

void BezierTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == SelectHit::kRotateHandle)
        SelectTool::OnDoubleClick(flags, paper);
    else
        PolyCurveEditor::OnDoubleClick(paper);
}

bool BezierTool::HitTest(CPoint client, uint32_t)
{
    const bool engaged = PolyCurveEditor::UpdateHover(client);
    m_dragMode = engaged ? kCurveEditMode : kModeNone;
    return engaged;
}

void BezierTool::OnCurveCommand(uint32_t id) { RunCommand(id); }

void BezierTool::OnUpdateCurveCommand(CCmdUI* ui) { UpdateCommand(ui); }
