#include "tools/format/FormatPainterTool.h"

#include "document/Selection.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/format/FormatPainting.h"
#include "tools/format/FormatSource.h"
#include "tools/select/SelectHitTest.h"

VT_IMPLEMENT_DYNCREATE(FormatPainterTool, SelectTool)

VT_BEGIN_MESSAGE_MAP(FormatPainterTool, SelectTool)
    VT_ON_COMMAND(FormatPainterTool::kCmdSticky, OnSticky)
VT_END_MESSAGE_MAP()

bool FormatPainterTool::HasPendingFormat() { return FormatSource::Instance().IsPending(); }

bool FormatPainterTool::GetCursor(int& cursor)
{
    if (Window().IsKeyDown(kVkAlt))
        cursor = kCursorArrow;
    else
        cursor = m_sticky || Window().IsKeyDown(kVkControl) ? kCursorPaintRepeat : kCursorPaintOnce;
    return true;
}

bool FormatPainterTool::GetStatusText(std::wstring& text)
{
    text = L"|Click| to paint the selected format. |Alt-click| to select overlapping objects.";
    return true;
}

bool FormatPainterTool::SelectEditTool(bool deactivateOld, bool init)
{
    // While a format waits, clicks that select objects keep the painter.
    if (HasPendingFormat() && !m_finishing)
        return false;
    return SelectTool::SelectEditTool(deactivateOld, init);
}

void FormatPainterTool::Finish()
{
    m_finishing = true;
    if (!SelectTool::SelectEditTool(true, true))
        ToolView::SelectDefaultTool(GetView());
    m_finishing = false;
}

void FormatPainterTool::Activate()
{
    HideFeedback();
    if (!HasPendingFormat())
        if (Selection* selection = GetSelection())
            FormatSource::Instance().Take(*selection);
    MouseTool::Activate();
    ShowFeedback();
}

void FormatPainterTool::Deactivate()
{
    // A click's own change of selection does not end painting.
    if (!m_selecting) {
        FormatSource::Instance().Clear();
        m_sticky = false;
    }
    MouseTool::Deactivate();
}

void FormatPainterTool::CancelEdit()
{
    if (m_dragging)
        AbortDrag();
    m_dragMode = kModeNone;
    FormatSource::Instance().Clear();
    Finish();
}

void FormatPainterTool::OnButtonDown(uint32_t flags, CPoint point)
{
    m_altClick = Window().IsKeyDown(kVkAlt);
    m_repeatClick = (flags & kMkControl) != 0;
    if (m_dragMode == SelectHit::kNone || m_dragMode == SelectHit::kObjectBody || m_dragMode == SelectHit::kGuideProbe) {
        // The painter selects what it paints: a click the object under the
        // pointer (Alt cycles through overlapping ones), a drag a marquee.
        if (WaitForDragStart(250) == IToolWindow::kButtonReleased) {
            m_selecting = true;
            SelectAtPoint(flags, m_pressPaper, m_altClick);
            m_selecting = false;
                    m_dragMode = kModeNone;
        } else {
            BeginDrag(SelectHit::kMarquee, flags);
        }
        return;
    }
    SelectTool::OnButtonDown(flags, point);
}

void FormatPainterTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    SelectTool::OnLButtonUp(flags, point);
    Selection* selection = GetSelection();
    if (!selection || !HasPendingFormat())
        return;
    if (selection->IsEmpty()) {
        // A click or a marquee that caught nothing ends painting.
        FormatSource::Instance().Clear();
        Finish();
        return;
    }
    if (FormatSource::Instance().IsSource(selection->GetObjectAt(0)))
        return;
    FormatPainting::ApplyFormat(*selection, m_repeatClick || m_sticky);
    if (!HasPendingFormat())
        Finish();
}
