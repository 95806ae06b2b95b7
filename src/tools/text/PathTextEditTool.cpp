#include "tools/text/PathTextEditTool.h"

#include "commands/CmdTransaction.h"
#include "commands/text/PathTextEditCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/text/PathTextCurve.h"
#include "objects/text/PathTextObject.h"
#include "platform/classlib/CCmdUI.h"
#include "platform/geometry/O2DPolyCurve.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "platform/story/CVHitTest.h"
#include "text/view/PathTextHitTest.h"
#include "text/view/SimpleTextSelectionHighlighter.h"
#include "tools/IToolWindow.h"
#include "view/KendrelView.h"

#include <algorithm>

VT_IMPLEMENT_DYNCREATE(PathTextEditTool, ArtTextEditTool)

VT_BEGIN_MESSAGE_MAP(PathTextEditTool, ArtTextEditTool)
    VT_ON_COMMAND_RANGE(PolyCurveEditor::kCmdAddNode, PolyCurveEditor::kCmdSymmetricNode, OnNodeCommand)
    VT_ON_UPDATE_COMMAND_UI_RANGE(PolyCurveEditor::kCmdAddNode, PolyCurveEditor::kCmdSymmetricNode,
                                  OnUpdateNodeCommand)
VT_END_MESSAGE_MAP()

namespace {

constexpr uint32_t kTab = 9;

// The sub-curve index of the curve whose story it is; -1 when none.
int CurveOfStory(const PathTextObject& object, const Story::CStory* story)
{
    for (const Kernel::CPtr<PathTextCurve>& curve : object.GetCurves())
        if (curve && story && curve->GetStory() == story)
            return curve->GetCurveIndex();
    return -1;
}

} // namespace

PathTextEditTool::PathTextEditTool() = default;
PathTextEditTool::~PathTextEditTool() = default;

PathTextObject* PathTextEditTool::GetSelectedPathText() const
{
    return GetSingleSelectedAs<PathTextObject>();
}

PathTextCurve* PathTextEditTool::GetCurrentCurveText() const
{
    PathTextObject* object = GetSelectedPathText();
    if (!object || object->GetCurves().empty())
        return nullptr;
    return m_currentCurve < 0 ? object->GetCurves().front().get() : object->FindCurve(m_currentCurve);
}

Story::CLayout* PathTextEditTool::GetEditLayout()
{
    PathTextCurve* curve = GetCurrentCurveText();
    return curve ? curve->GetLayout() : nullptr;
}

void PathTextEditTool::SelectCurve(int index, bool moveCaret)
{
    PathTextObject* object = GetSelectedPathText();
    if (index == m_currentCurve || !object || !object->GetPath() || index >= int(object->GetPath()->GetSize()))
        return;
    HideFeedback();
    m_currentCurve = index;
    StartTextEditing();
    if (moveCaret) {
        PathTextCurve* curve = GetCurrentCurveText();
        if (curve && curve->GetLayout() && curve->GetStory())
            SetCaret(curve->GetLayout(), 0);
    }
    UpdateTextRulerMarks();
    // Only the current sub-curve's nodes are edited.
    PolyCurveEditor::SetSubCurveFilter(index);
    ShowFeedback();
    RestartCaret();
}

void PathTextEditTool::StartTextEditingMode()
{
    if (IsTextEditing())
        return;
    PolyCurveEditor::ClearSelection();
    PolyCurveEditor::InvalidateFeedback();
    SetTextEditing(true);
    RestartCaret();
    MouseTool::DrawFeedback();
    UpdateContextBar(true);
}

void PathTextEditTool::StopTextEditingMode()
{
    if (!IsTextEditing())
        return;
    HideFeedback();
    SetTextEditing(false);
    ShowFeedback();
    UpdateContextBar(true);
}

void PathTextEditTool::AddContextBarControls()
{
    if (IsTextEditing()) {
        ArtTextEditTool::AddContextBarControls();
        return;
    }
    // The node commands; 0 starts a group.
    static constexpr uint32_t kNodeControls[] = {kCmdAddNode,        kCmdDeleteNode,  0,
                                                 kCmdCloseCurve,     kCmdBreakCurve,  0,
                                                 kCmdStraightenLine, kCmdSharpCorner, kCmdSmoothNode,
                                                 kCmdSymmetricNode,  kCmdSmartNode,   0,
                                                 kCmdConvertToLines, kCmdFitCurves,   kCmdReverseCurve};
    for (uint32_t id : kNodeControls)
        UpdateContextBarControl(id);
}

bool PathTextEditTool::GetCurve(O2DPolyCurve& curve)
{
    PathTextObject* object = GetSelectedPathText();
    if (!object || !object->GetPath())
        return false;
    curve = *object->GetPath();
    return true;
}

void PathTextEditTool::CommitCurve(int reason, const O2DPolyCurve& curve)
{
    PathTextObject* object = GetSelectedPathText();
    Selection* selection = GetSelection();
    if (!object || !object->GetPath() || !selection)
        return;
    const size_t count = object->GetPath()->GetSize();
    PathTextEditCmd* command = nullptr;
    if (reason == PolyCurveCmd::kBreakAt) {
        command = new PathTextEditCmd(PathTextEditCmd::kBreakPath, *object, m_currentCurve, &curve);
    } else if (curve.GetSize() == count) {
        command = new PathTextEditCmd(reason, curve, m_currentCurve);
    } else if (reason == PolyCurveCmd::kDeleteNode && curve.GetSize() + 1 == count && m_currentCurve >= 0) {
        // The current sub-curve went with its nodes: its text leaves the
        // path and the later texts move down one, as the command's redo does.
        command = new PathTextEditCmd(PathTextEditCmd::kClosePath, *object, m_currentCurve, nullptr);
        object->SetPath(curve);
        for (const Kernel::CPtr<PathTextCurve>& run : object->GetCurves()) {
            const int b = run->GetCurveIndex();
            if (b == m_currentCurve)
                run->SetCurveIndex(-1);
            else if (b > m_currentCurve)
                run->SetCurveIndex(b - 1);
        }
        object->RefreshCurves();
        object->ComposeText();
        --m_currentCurve;
        PolyCurveEditor::SetSubCurveFilter(m_currentCurve);
    }
    if (!command)
        return; // another count of sub-paths would leave the texts on the wrong ones
    CmdTransaction transaction;
    transaction.Open(GetDocument());
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(command), *selection);
    transaction.Close();
}

void PathTextEditTool::SetStartAtPoint(int index, CPoint paper)
{
    PathTextObject* object = GetSelectedPathText();
    PathTextCurve* run = object ? object->FindCurve(index) : nullptr;
    O2DDblPoint local;
    double distance = 0;
    if (!run || run->HasText() || run->GetLength() <= 0 || !PaperToObject(*object, paper, local)
        || !run->GetDistanceAtPoint(&distance, CPoint(int32_t(local.x), int32_t(local.y))))
        return;
    run->SetStart(distance / run->GetLength());
    object->RefreshCurve(index);
    object->Invalidate();
}

bool PathTextEditTool::ObjectToView(PathTextObject& object, O2DLtGeneral& toView) const
{
    const TileEngine* tiles = GetTileEngine();
    auto* spread = DynamicDowncast<Spread>(object.GetSpread());
    if (!tiles || !spread)
        return false;
    toView = object.GetTotalTransform();
    toView.Combine(tiles->GetSpreadToViewTransform(spread));
    return true;
}

bool PathTextEditTool::PaperToObject(PathTextObject& object, CPoint paper, O2DDblPoint& local) const
{
    O2DLtGeneral toView;
    if (!ObjectToView(object, toView) || !toView.IsInvertible())
        return false;
    local = {double(paper.x), double(paper.y)};
    toView.GetInverse().ApplyTo(local);
    return true;
}

bool PathTextEditTool::GetCaretEnds(size_t offset, std::array<O2DDblPoint, 2>& ends)
{
    PathTextObject* object = GetSelectedPathText();
    Story::CLayout* layout = GetSelectionLayout();
    if (!object || !layout)
        return false;
    PathTextCurve* curve = CurveOfLayout(*object, layout);
    O2DLtGeneral toView;
    if (!curve || !curve->HasMetrics() || !ObjectToView(*object, toView))
        return false;
    curve->Compose();
    const Story::CLayPos at = Story::CVHitTest::Locate(*layout, offset);
    if (!at.IsValid() || at.column != curve->GetColumn())
        return false;
    // The caret's flat ends carried onto the curve where the text stands, across the line.
    O2DLtGeneral onCurve = curve->GetGlyphTransform(at.x, at.y, 0);
    onCurve.Combine(toView);
    ends[0] = {at.x, at.top};
    ends[1] = {at.x, at.bottom};
    onCurve.ApplyTo(ends[0]);
    onCurve.ApplyTo(ends[1]);
    return true;
}

PathTextCurve* PathTextEditTool::CurveOfLayout(const PathTextObject& object, const Story::CLayout* layout)
{
    for (const Kernel::CPtr<PathTextCurve>& curve : object.GetCurves())
        if (curve && layout && curve->GetLayout() == layout)
            return curve.get();
    return nullptr;
}

void PathTextEditTool::DrawTextHighlight(OrvelGDI::CRenderContext& rc, Story::CSelection& selection,
                                         Story::CLayout& layout, bool hasFocus)
{
    PathTextObject* object = GetSelectedPathText();
    PathTextCurve* curve = object ? CurveOfLayout(*object, &layout) : nullptr;
    O2DLtGeneral toView;
    if (!curve || !curve->HasMetrics() || !curve->GetColumn() || !ObjectToView(*object, toView))
        return;
    curve->Compose();
    SimpleTextSelectionHighlighter highlighter(&rc, hasFocus, false, false);
    for (const Story::CSelection::Range& range : selection.GetRanges()) {
        const size_t from = std::min(range.from, range.to);
        const size_t to = std::max(range.from, range.to);
        for (const Story::CLine& line : curve->GetColumn()->GetLines())
            for (size_t pos = std::max(from, line.start); pos < std::min(to, line.end); ++pos) {
                const size_t k = pos - line.start;
                if (k >= line.charLeft.size() || k >= line.charRight.size())
                    break;
                const double left = std::min(line.charLeft[k], line.charRight[k]);
                const double right = std::max(line.charLeft[k], line.charRight[k]);
                // On a bend every glyph turns alone, so each gets its own box.
                O2DLtGeneral place = curve->GetGlyphTransform(left, line.baseline, right - left);
                place.Combine(toView);
                std::vector<O2DDblPoint> box = {{left, line.top}, {right, line.top}, {right, line.bottom},
                                                {left, line.bottom}};
                for (O2DDblPoint& p : box)
                    place.ApplyTo(p);
                highlighter.DrawHighlight({box});
            }
    }
}

bool PathTextEditTool::ColumnToView(Story::CColumn&, O2DLtGeneral&)
{
    // No one transform carries a column that bends with its path.
    return false;
}

bool PathTextEditTool::HitTextAt(DrawObject& target, CPoint paper, Story::CStory*& story, size_t& offset)
{
    auto* object = dynamic_cast<PathTextObject*>(&target);
    O2DDblPoint local;
    if (!object || !PaperToObject(*object, paper, local))
        return false;
    PathTextHitTest hit(local, false, object);
    if (!hit.HitTestPathText())
        return false;
    story = hit.GetStory();
    offset = hit.GetResult().GetOffset();
    return true;
}

bool PathTextEditTool::SelectTextInPath(CPoint paper, int mode, bool extend, bool multi, bool insideOnly)
{
    PathTextObject* object = GetSelectedPathText();
    O2DDblPoint local;
    if (!object || !PaperToObject(*object, paper, local))
        return false;
    PathTextHitTest hit(local, extend, object);
    hit.SetHitGlyphs(!insideOnly);
    if (!hit.HitTestPathText())
        return false;
    const int index = CurveOfStory(*object, hit.GetStory());
    PathTextCurve* curve = object->FindCurve(index);
    if (!curve || !curve->GetLayout())
        return false;
    // A drag stays in its text; a press there makes it current.
    if (!extend && index != m_currentCurve)
        SelectCurve(index, false);
    return ApplyTextHit(hit, *curve->GetLayout(), mode, extend, multi, insideOnly);
}

void PathTextEditTool::SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi)
{
    SelectTextInPath(paper, mode, extend, multi, false);
}

void PathTextEditTool::ExtendTextSelectionTo(CPoint paper)
{
    SelectTextInPath(paper, GetSelectMode(), true, false, false);
}

bool PathTextEditTool::SelectTextUnderPoint(CPoint paper, bool multi)
{
    return SelectTextInPath(paper, kSelectCharacter, false, multi, true);
}

void PathTextEditTool::PlaceCaretInSelection()
{
    // Another path text selected meanwhile: its first text is edited.
    PathTextObject* object = GetSelectedPathText();
    if (object && !object->GetCurves().empty() && !GetCurrentCurveText())
        m_currentCurve = object->GetCurves().front()->GetCurveIndex();
    PlaceCaretInLayout(GetEditLayout());
}

void PathTextEditTool::InvalidateEditedText()
{
    PathTextObject* object = GetSelectedPathText();
    KendrelView* view = GetView();
    if (!object)
        return;
    // The edited curve is laid out again along its span; the object is
    // redrawn where its text was and where it is now.
    if (view)
        view->InvalidateObject(object);
    if (PathTextCurve* curve = GetCurrentCurveText()) {
        if (curve->GetLayout())
            curve->GetLayout()->Invalidate();
        curve->Refresh();
    }
    object->InvalidateCurves(m_currentCurve, true);
    object->ComposeText();
    object->RecalcBounds();
    if (view)
        view->InvalidateObject(object);
}

void PathTextEditTool::Activate()
{
    PathTextObject* object = GetSelectedPathText();
    // The first sub-curve with a text is edited first.
    m_currentCurve = -1;
    const int first = object && !object->GetCurves().empty() ? object->GetCurves().front()->GetCurveIndex() : 0;
    m_hoverCurve = first;
    SelectCurve(first, false);
    PolyCurveEditor::Attach(this);
    PolyCurveEditor::SetSubCurveFilter(m_currentCurve);
    ArtTextEditTool::Activate();
}

bool PathTextEditTool::TabSwitchesCurve(uint32_t flags) const
{
    const PathTextObject* object = GetSelectedPathText();
    return object && object->GetCurves().size() >= 2 && !IsControl(flags);
}

void PathTextEditTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    // Editing the path, its keys (Delete, Tab between nodes) come first.
    if (!IsTextEditing() && PolyCurveEditor::OnKeyDown(key, IsShift(flags), IsGroupSelectMode()))
        return;
    // Tab is a move between the texts, which its character makes.
    if (IsTextEditing() && key == kTab && TabSwitchesCurve(flags))
        return;
    ArtTextEditTool::OnKeyDown(key, repeat, flags);
}

void PathTextEditTool::OnChar(uint32_t code, uint32_t repeat, uint32_t flags)
{
    PathTextObject* object = GetSelectedPathText();
    if (!IsTextEditing() || code != kTab || !TabSwitchesCurve(flags) || !object || !object->GetPath()) {
        ArtTextEditTool::OnChar(code, repeat, flags);
        return;
    }
    const int count = int(object->GetPath()->GetSize());
    int next = m_currentCurve;
    if (!IsShift(flags))
        next = next + 1 >= count ? 0 : next + 1;
    else
        next = next < 0 ? count - 1 : next - 1;
    SelectCurve(next, true);
    InvalidateEditedText();
}

bool PathTextEditTool::OnCmdMsg(uint32_t nID, int nCode, void* pExtra, CCmdHandlerInfo* pHandlerInfo)
{
    // Clear while editing the path removes nodes, not text.
    if (nID == kCmdClear && !IsTextEditing()) {
        if (nCode == CN_COMMAND)
            return PolyCurveEditor::RunCommand(kCmdClear);
        if (nCode == CN_UPDATE_COMMAND_UI)
            return PolyCurveEditor::UpdateCommand(static_cast<CCmdUI*>(pExtra));
    }
    return ArtTextEditTool::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void PathTextEditTool::OnNodeCommand(uint32_t id)
{
    StopTextEditingMode();
    PolyCurveEditor::RunCommand(id);
}

void PathTextEditTool::OnUpdateNodeCommand(CCmdUI* ui) { PolyCurveEditor::UpdateCommand(ui); }

bool PathTextEditTool::HitTest(CPoint client, uint32_t flags)
{
    PathTextObject* object = GetSelectedPathText();
    if (!object || !object->GetPath())
        return ArtTextEditTool::HitTest(client, flags);
    if (HitHandle(client, false))
        return true;
    const bool engaged = !IsControl(flags) && PolyCurveEditor::UpdateHover(client);
    const int kind = PolyCurveEditor::GetHoverKind();
    const bool onSegment = kind == kHoverCurveSegment || kind == kHoverLineSegment;
    // Nodes come before the markers, the markers before the path's segments.
    if ((!engaged || onSegment) && HitHandle(client, true))
        return true;
    PathTextCurve* run = engaged ? object->FindCurve(PolyCurveEditor::GetHit().curve) : nullptr;
    const bool withText = run && run->HasText();
    // On a segment that carries text the text comes first (the text hit
    // finds the nearest glyph, so a bare sub-curve would never be reached).
    if (!engaged || (onSegment && withText)) {
        const bool hit = ArtTextEditTool::HitTest(client, flags);
        if (!engaged || (m_dragMode >= kOverSelectedText && m_dragMode <= kOverField))
            return hit;
    }
    m_hoverCurve = PolyCurveEditor::GetHit().curve;
    m_dragMode = m_hoverCurve == m_currentCurve || withText || !run ? kModePathEdit : kModeEnterText;
    return true;
}

void PathTextEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (IsHandleMode()) {
        SetObjectMode(false, true);
        BeginDrag(m_dragMode, flags, point);
        return;
    }
    if (m_dragMode == kModeEnterText) {
        SetObjectMode(false, true);
        SetStartAtPoint(m_hoverCurve, GetPressPaperPoint());
        SelectCurve(m_hoverCurve, !IsControl(flags));
        StartTextEditingMode();
        return;
    }
    if (IsPathMode()) {
        if (m_hoverCurve != m_currentCurve && m_hoverCurve >= 0)
            SelectCurve(m_hoverCurve, false);
        StopTextEditingMode();
        if (PolyCurveEditor::OnButtonDown(flags, point))
            BeginDrag(kModePathEdit, flags, point);
        return;
    }
    ArtTextEditTool::OnButtonDown(flags, point);
    // A press in the text goes back to typing.
    if (m_dragMode >= kOverSelectedText && m_dragMode <= kColumnSelect)
        StartTextEditingMode();
}

int PathTextEditTool::OnDragStart(uint32_t flags)
{
    if (IsHandleMode()) {
        StartHandleDrag();
        return 0;
    }
    if (IsPathMode() && PolyCurveEditor::OnDragStart()) {
        m_dragMode = kModePathDrag;
        return 0;
    }
    return ArtTextEditTool::OnDragStart(flags);
}

void PathTextEditTool::OnDragMove(uint32_t flags)
{
    if (IsHandleMode()) {
        MoveHandleTo(GetCurrentPaperPoint());
        return;
    }
    if (IsPathMode() && PolyCurveEditor::OnDragMove())
        return;
    ArtTextEditTool::OnDragMove(flags);
}

int PathTextEditTool::OnDragEnd(uint32_t flags)
{
    if (IsHandleMode()) {
        MoveHandleTo(GetCurrentPaperPoint());
        CommitHandleDrag();
        return 0;
    }
    if (IsPathMode() && PolyCurveEditor::OnDragEnd()) {
        m_dragMode = kModePathEdit;
        return 0;
    }
    return ArtTextEditTool::OnDragEnd(flags);
}

void PathTextEditTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_dragMode == kModePathEdit)
        PolyCurveEditor::OnDoubleClick(paper);
    else
        ArtTextEditTool::OnDoubleClick(flags, paper);
}

void PathTextEditTool::CancelEdit()
{
    // A handle drag is dropped as any drag is; AfterDragEnd puts the text back.
    if (IsHandleMode() && IsDragging()) {
        SelectTool::CancelEdit();
        return;
    }
    if (IsTextEditing() || !PolyCurveEditor::CancelInOwner())
        ArtTextEditTool::CancelEdit();
}

bool PathTextEditTool::GetCursor(int& cursor)
{
    if (IsHandleMode()) {
        cursor = m_dragMode == kModeStartMarker ? kCursorStartMarker
               : m_dragMode == kModeEndMarker   ? kCursorEndMarker
                                                : kCursorOffsetHandle;
        return true;
    }
    if ((IsPathMode() || PolyCurveEditor::IsEngaged()) && PolyCurveEditor::GetCursorId(cursor))
        return true;
    return ArtTextEditTool::GetCursor(cursor);
}

bool PathTextEditTool::GetStatusText(std::wstring& text)
{
    static constexpr std::pair<int, const wchar_t*> kHints[] = {
        {kModeStartMarker, L"|Drag| to move text start position."},
        {kModeEndMarker, L"|Drag| to move text end position."},
        {kModeOffsetHandle, L"|Drag| to adjust text vertical offset from curve."},
        {kModeEnterText, L"|Click| to enter path text at the current position."},
    };
    for (const auto& [mode, hint] : kHints)
        if (m_dragMode == mode) {
            SelectTool::GetStatusText(text);
            text += hint;
            return true;
        }
    if (IsPathMode() || PolyCurveEditor::IsEngaged())
        return PolyCurveEditor::GetStatusText(text);
    return ArtTextEditTool::GetStatusText(text);
}

void PathTextEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    ArtTextEditTool::DrawFeedbackShapes(rc, erase);
    PolyCurveEditor::DrawFeedback(&rc, erase);
    if (!erase && !(IsDragging() && (m_dragMode == kModeStartMarker || m_dragMode == kModeEndMarker)))
        DrawMarkers(rc);
}

void PathTextEditTool::DrawDragShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    if (m_dragMode == kModePathDrag && PolyCurveEditor::DrawDragFeedback(&rc, erase))
        return;
    if (IsHandleMode()) {
        if (!erase)
            DrawMarkers(rc);
        return;
    }
    ArtTextEditTool::DrawDragShapes(rc, erase);
}

void PathTextEditTool::SnapStartPoint(CPoint& point)
{
    if (IsPathMode())
        PolyCurveEditor::GetSnapReference(point);
    else
        ArtTextEditTool::SnapStartPoint(point);
}

void PathTextEditTool::SnapDragPoint(CPoint& point)
{
    if (IsPathMode())
        PolyCurveEditor::ConstrainDragPoint(point, Window().IsKeyDown(0x10));
    else
        ArtTextEditTool::SnapDragPoint(point);
}
