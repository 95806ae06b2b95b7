#include "tools/textedit/FrameEditTool.h"

#include "text/NoteEditLayout.h"

#include "commands/CmdTransaction.h"
#include "commands/text/FrameMarginsCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/tile/TileEngine.h"
#include "objects/text/Frame.h"
#include "platform/story/CColumn.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "platform/story/CVHitTest.h"
#include "text/FrameLayout.h"
#include "text/view/TextHitTest.h"
#include "tools/select/SelectHitTest.h"
#include "view/KendrelView.h"
#include "tools/IToolWindow.h"
#include "view/ViewEvents.h"

#include <algorithm>
#include <cmath>
#include <limits>

VT_IMPLEMENT_DYNCREATE(FrameEditTool, TextEditTool)

namespace {

// Every frame of the chain, in chain order.
std::vector<Frame*> ChainOf(FrameLayout* layout)
{
    std::vector<Frame*> frames;
    if (!layout)
        return frames;
    for (size_t i = 0; i < layout->GetFrameCount(); ++i)
        if (auto* frame = dynamic_cast<Frame*>(layout->GetFrame(int(i))))
            frames.push_back(frame);
    return frames;
}

} // namespace

FrameEditTool::FrameEditTool() = default;
FrameEditTool::~FrameEditTool() = default;

Frame* FrameEditTool::GetSelectedFrame() const
{
    return GetSingleSelectedAs<Frame>();
}

DrawObject* FrameEditTool::GetEditedObject() const
{
    return GetSelectedFrame();
}

FrameLayout* FrameEditTool::GetFrameLayout() const
{
    Frame* frame = GetSelectedFrame();
    return frame ? frame->GetFrameLayout() : nullptr;
}

Story::CLayout* FrameEditTool::GetEditLayout()
{
    Frame* frame = GetSelectedFrame();
    return frame ? frame->GetTextLayout(0) : nullptr;
}

bool FrameEditTool::IsHtmlTextStory() const
{
    Frame* frame = GetSelectedFrame();
    return frame && frame->IsHtmlText();
}

Frame* FrameEditTool::FrameOfPosition(Story::CLayout& layout, const Story::CLayPos& position)
{
    auto* frames = dynamic_cast<FrameLayout*>(&layout);
    if (!frames || !position.IsValid())
        return nullptr;
    return dynamic_cast<Frame*>(frames->GetFrameForColumn(*position.column));
}

bool FrameEditTool::IsPositionShown(const Story::CLayPos& position)
{
    if (!position.IsValid())
        return false;
    Frame* frame = GetSelectedFrame();
    // A note's text shows where the column that places it shows.
    Story::CColumn* column = position.column.get();
    if (auto* note = dynamic_cast<NoteEditLayout*>(GetSelectionLayout()); note && column == note->GetColumnOfNote())
        column = note->GetHostColumn();
    return !frame || (column && frame->HoldsBodyColumn(*column));
}

NoteEditLayout* FrameEditTool::NoteOf(Story::CLayout* layout, const Story::CLayout& host)
{
    auto* note = dynamic_cast<NoteEditLayout*>(layout);
    return note && note->GetHostLayout() == &host ? note : nullptr;
}

bool FrameEditTool::ToFrame(const Frame& frame, CPoint paper, O2DDblPoint& local) const
{
    const TileEngine* tiles = GetTileEngine();
    auto* spread = DynamicDowncast<Spread>(const_cast<Frame&>(frame).GetSpread());
    if (!tiles || !spread)
        return false;
    O2DLtGeneral toView = frame.GetTotalTransform();
    toView.Combine(tiles->GetSpreadToViewTransform(spread));
    if (!toView.IsInvertible())
        return false;
    local = {double(paper.x), double(paper.y)};
    toView.GetInverse().ApplyTo(local);
    return true;
}

bool FrameEditTool::SelectTextInFrame(Frame& frame, CPoint paper, int mode, bool extend, bool multi, bool insideOnly)
{
    O2DDblPoint local;
    Story::CLayout* layout = frame.GetTextLayout(0);
    if (!layout || !ToFrame(frame, paper, local))
        return false;
    Story::CSelection* current = GetTextSelection(true);
    NoteEditLayout* inNote = NoteOf(GetSelectionLayout(), *layout);
    if (extend && (!current || (current->GetStory() != layout->GetStory() && !inNote)))
        return false;
    // Four screen pixels of slack, in the frame's own units.
    const double scale = std::sqrt(std::fabs(frame.GetTotalTransform().GetDeterminant()));
    const double tolerance = 4 * UnitsPerPixel() / (scale > 0 ? scale : 1);
    TextHitTest hit(local, extend, extend ? GetSelectionLayout() : nullptr);
    hit.SetMaxColumnDistance(tolerance);
    hit.SetHitGlyphs(!insideOnly && mode != kSelectField);
    if (insideOnly)
        hit.SetStrictness(Story::CVHitTest::kInsideLine);
    if (!hit.HitTestFrame(frame))
        return false;
    // A click on a note placed in the frame edits the note's text.
    Kernel::CPtr<Story::CLayout> target(layout);
    if (hit.GetNoteColumn() && hit.GetStory())
        target = NoteEditLayout::Attach(*hit.GetStory(), *hit.GetNoteColumn(), *layout);
    if (!target)
        return false;
    Story::CSelection* selection = EnsureSelection(target.get());
    if (insideOnly) {
        const size_t pos = hit.GetResult().GetOffset();
        for (const auto& range : selection->GetRanges())
            if (range.from != range.to && pos >= range.from && pos < range.to)
                return true;
    }
    m_followSuppressed = !extend;
    if (mode == kSelectStory)
        selection->SetRange(0, selection->GetStory()->GetLength());
    else
        TextHitTest::ApplyHitToSelection(hit, *selection, extend, multi, UnitOfMode(mode));
    m_followSuppressed = false;
    return true;
}

void FrameEditTool::SelectAtPoint(CPoint paper, int mode, bool extend, bool multi, bool insideOnly)
{
    Frame* selected = GetSelectedFrame();
    if (!selected)
        return;
    if (SelectTextInFrame(*selected, paper, mode, extend, multi, insideOnly)) {
        SetTextEditing(true);
        return;
    }
    for (Frame* frame : ChainOf(selected->GetFrameLayout())) {
        if (frame != selected && SelectTextInFrame(*frame, paper, mode, extend, multi, insideOnly)) {
            SetTextEditing(true);
            return;
        }
    }
    // Nothing hit: the nearest frame of the chain takes the point, however far.
    const TileEngine* tiles = GetTileEngine();
    Frame* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (Frame* frame : ChainOf(selected->GetFrameLayout())) {
        auto* spread = DynamicDowncast<Spread>(frame->GetSpread());
        if (!tiles || !spread)
            continue;
        const CRect box = tiles->GetSpreadToViewTransform(spread).Applied(frame->GetSpreadBounds());
        const double dx = paper.x < box.left ? box.left - paper.x : paper.x > box.right ? paper.x - box.right : 0;
        const double dy = paper.y < box.top ? box.top - paper.y : paper.y > box.bottom ? paper.y - box.bottom : 0;
        if (dx + dy < best) {
            best = dx + dy;
            nearest = frame;
        }
    }
    Story::CSelection* selection = GetTextSelection(true);
    if (nearest && (extend || !selection)) {
        O2DDblPoint local;
        Story::CLayout* layout = nearest->GetTextLayout(0);
        if (layout && ToFrame(*nearest, paper, local) && (!extend || (selection && selection->GetStory() == layout->GetStory()))) {
            TextHitTest hit(local, extend, extend ? GetSelectionLayout() : nullptr);
            if (hit.HitTestFrame(*nearest)) {
                m_followSuppressed = !extend;
                TextHitTest::ApplyHitToSelection(hit, *EnsureSelection(layout), extend, multi, UnitOfMode(mode));
                m_followSuppressed = false;
                SetTextEditing(true);
                return;
            }
        }
    }
    if (!extend && !selection)
        PlaceCaretInSelection();
}

bool FrameEditTool::SelectTextUnderPoint(CPoint paper, bool multi)
{
    Frame* selected = GetSelectedFrame();
    if (!selected)
        return false;
    if (SelectTextInFrame(*selected, paper, kSelectCharacter, false, multi, true))
        return true;
    for (Frame* frame : ChainOf(selected->GetFrameLayout()))
        if (frame != selected && SelectTextInFrame(*frame, paper, kSelectCharacter, false, multi, true))
            return true;
    return false;
}

bool FrameEditTool::OnDeleteKey()
{
    Frame* frame = GetSelectedFrame();
    if (!frame || frame->HasText())
        return false;
    DeleteSelectedObjects();
    return true;
}

void FrameEditTool::PlaceCaretInSelection()
{
    Frame* frame = GetSelectedFrame();
    KendrelView* view = GetView();
    Story::CLayout* layout = frame ? frame->GetTextLayout(0) : nullptr;
    if (!layout || !layout->GetStory() || (view && view->IsBusy()))
        return;
    frame->ComposeText();
    Story::CColumn* first = frame->GetFirstColumn();
    const size_t start = first ? first->GetStart() : 0;
    Story::CSelection* selection = GetTextSelection(true);
    // The caret in a note the frame still places stays there.
    if (NoteEditLayout* note = NoteOf(GetSelectionLayout(), *layout); note && note->Sync())
        return;
    if (!selection || selection->GetStory() != layout->GetStory()) {
        SetCaret(layout, start);
        return;
    }
    EnsureSelection(layout);
    // The caret stays when it shows in this frame already.
    const Story::CLayPos at = Story::CVHitTest::Locate(*layout, selection->GetCaret());
    if (at.IsValid() && frame->HoldsBodyColumn(*at.column))
        return;
    SetCaret(layout, start);
}

void FrameEditTool::InvalidateEditedText()
{
    KendrelView* view = GetView();
    Frame* selected = GetSelectedFrame();
    if (!view || !selected)
        return;
    // Text flows on through the chain: every frame of it may show a change.
    for (Frame* frame : ChainOf(selected->GetFrameLayout()))
        view->InvalidateObject(frame);
    if (!selected->GetFrameLayout())
        view->InvalidateObject(selected);
}

void FrameEditTool::SwitchToFrame(Frame* frame)
{
    KendrelView* view = GetView();
    if (!frame || !view || frame == GetSelectedFrame())
        return;
    m_followSuppressed = true;
    view->SetBusy(true);
    view->SelectObject(frame, 0);
    view->SetBusy(false);
    m_followSuppressed = false;
}

void FrameEditTool::FollowCaret()
{
    // A note being edited follows where its column places it now; a note
    // placed no more (deleted, or its edit undone) gives the caret back to the frame.
    if (auto* note = dynamic_cast<NoteEditLayout*>(GetSelectionLayout()); note && !note->Sync()) {
        DropSelection();
        PlaceCaretInSelection();
    }
    Story::CSelection* selection = GetTextSelection(true);
    Story::CLayout* layout = GetSelectionLayout();
    if (m_followSuppressed || m_objectMode || !selection || !layout)
        return;
    const Story::CLayPos at = Story::CVHitTest::Locate(*layout, selection->GetCaret());
    Frame* holder = FrameOfPosition(*layout, at);
    Frame* selected = GetSelectedFrame();
    if (!holder || holder == selected)
        return;
    // An empty frame of the same chain keeps the caret that stands at its start.
    if (selected && selected->GetTextLayout(0) == layout && !selected->HasText() && selection->IsEmpty()) {
        Story::CColumn* first = selected->GetFirstColumn();
        if (first && selection->GetCaret() >= first->GetStart())
            return;
    }
    SwitchToFrame(holder);
}

void FrameEditTool::Activate()
{
    // A release still to come belongs to the press that selected the frame.
    m_placeOnRelease = true;
    m_activationPoint = Window().GetCursorClientPos();
    TextEditTool::Activate();
    PlaceCaretInSelection();
    StartTextEditing();
    RestartCaret();
}

bool FrameEditTool::SelectEditTool(bool deactivateOld, bool init)
{
    const bool switched = TextEditTool::SelectEditTool(deactivateOld, init);
    // Still current with another frame selected: the caret moves into it.
    if (!switched && !m_followSuppressed && GetSelectedFrame()) {
        PlaceCaretInSelection();
        StartTextEditing();
        RestartCaret();
    }
    return switched;
}

bool FrameEditTool::HitTextAt(DrawObject& object, CPoint paper, Story::CStory*& story, size_t& offset)
{
    auto* frame = dynamic_cast<Frame*>(&object);
    O2DDblPoint local;
    if (!frame || !ToFrame(*frame, paper, local))
        return false;
    TextHitTest hit(local, false, nullptr);
    if (!hit.HitTestFrame(*frame))
        return false;
    story = hit.GetStory();
    offset = hit.GetResult().GetOffset();
    return true;
}

void FrameEditTool::SelectTextAtPress(CPoint paper, int mode, bool extend, bool multi)
{
    SelectAtPoint(paper, mode, extend, multi, false);
}

void FrameEditTool::ExtendTextSelectionTo(CPoint paper)
{
    if (Frame* frame = GetSelectedFrame())
        if (!SelectTextInFrame(*frame, paper, GetSelectMode(), true, false, false))
            SelectAtPoint(paper, GetSelectMode(), true, false, false);
}

int FrameEditTool::ClassifyColumnGuide(Frame& frame, CPoint paper, uint32_t flags)
{
    m_guideColumn = -1;
    if (!m_objectMode && !(flags & ViewEvent::kControl))
        return 0;
    O2DDblPoint p;
    if (!ToFrame(frame, paper, p))
        return 0;
    // Two screen pixels, taken as frame units.
    const double tolerance = 2 * UnitsPerPixel();
    const std::vector<CRect> rects = frame.GetColumnRects();
    for (size_t i = 0; i < rects.size(); ++i) {
        const CRect& r = rects[i];
        int mode = 0;
        if (std::fabs(p.x - r.left) <= tolerance && p.y > r.top && p.y < r.bottom)
            mode = kColumnLeft;
        else if (std::fabs(p.x - r.right) <= tolerance && p.y > r.top && p.y < r.bottom)
            mode = kColumnRight;
        else if (std::fabs(p.y - r.top) <= tolerance && p.x >= r.left && p.x < r.right)
            mode = kColumnTop;
        else if (std::fabs(p.y - r.bottom) <= tolerance && p.x >= r.left && p.x < r.right)
            mode = kColumnBottom;
        if (mode) {
            m_guideColumn = int(i);
            return mode;
        }
    }
    return 0;
}

std::vector<CRect> FrameEditTool::DraggedColumns(const std::vector<CRect>& start, int mode, int column, double dx,
                                                 double dy, const CSize& frameSize, bool rightToLeft)
{
    std::vector<CRect> rects = start;
    const int count = int(rects.size());
    if (column < 0 || column >= count)
        return rects;
    const auto round = [](double v) { return int32_t(std::lround(v)); };
    CRect& r = rects[size_t(column)];
    const int32_t width = std::abs(frameSize.cx);
    const int32_t height = std::abs(frameSize.cy);
    switch (mode) {
    case kColumnTop:
        r.top = std::min(r.top + round(dy), r.bottom);
        if (r.top < 1)
            r.top = 0;
        return rects;
    case kColumnBottom:
        r.bottom = std::max(std::min(r.bottom + round(dy), height), r.top);
        return rects;
    default:
        break;
    }
    const int leftmost = rightToLeft ? count - 1 : 0;
    const int rightmost = rightToLeft ? 0 : count - 1;
    if (mode == kColumnLeft && column == leftmost) {
        r.left = std::max(std::min(r.left + round(dx), r.right), 0);
        return rects;
    }
    if (mode == kColumnRight && column == rightmost) {
        r.right = std::max(std::min(r.right + round(dx), width), r.left);
        return rects;
    }
    // A gutter between two columns moves whole: both sides by one offset.
    const int step = rightToLeft ? -1 : 1;
    const int first = mode == kColumnLeft ? column - step : column;
    const int second = first + step;
    if (first < 0 || first >= count || second < 0 || second >= count)
        return rects;
    CRect& a = rects[size_t(first)];
    CRect& b = rects[size_t(second)];
    const int32_t offset = std::clamp(round(dx), -a.Width(), b.Width());
    a.right += offset;
    b.left += offset;
    return rects;
}

void FrameEditTool::ApplyGuideDrag(bool final)
{
    Frame* frame = GetSelectedFrame();
    Selection* selection = GetSelection();
    const TileEngine* tiles = GetTileEngine();
    auto* spread = frame ? DynamicDowncast<Spread>(frame->GetSpread()) : nullptr;
    if (!frame || !selection || !tiles || !spread || m_guideStart.empty())
        return;
    O2DLtGeneral toView = frame->GetTotalTransform();
    toView.Combine(tiles->GetSpreadToViewTransform(spread));
    if (!toView.IsInvertible())
        return;
    const O2DLtGeneral toFrame = toView.GetInverse();
    O2DDblPoint from{double(m_pressPaper.x), double(m_pressPaper.y)};
    O2DDblPoint to{double(m_currentPaper.x), double(m_currentPaper.y)};
    toFrame.ApplyTo(from);
    toFrame.ApplyTo(to);
    const bool rtl = frame->GetFrameLayout() && frame->GetFrameLayout()->GetDirection() == FrameLayout::kRightToLeft;
    const std::vector<CRect> rects = DraggedColumns(m_guideStart, m_dragMode, m_guideColumn, to.x - from.x,
                                                    to.y - from.y, frame->GetObjectSize(), rtl);
    const auto apply = [&](const std::vector<CRect>& target, bool useStack) {
        CmdTransaction transaction;
        transaction.OpenWithMode(GetDocument(), useStack);
        const std::vector<CRect> now = frame->GetColumnRects();
        for (size_t i = 0; i < target.size() && i < now.size(); ++i)
            if (target[i] != now[i])
                transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new FrameMarginsCmd(int(i), target[i])),
                                           *selection);
        transaction.Close();
    };
    if (!final) {
        apply(rects, false);
        return;
    }
    // The steps of the drag are not kept: back to the start, then one recorded step.
    apply(m_guideStart, false);
    if (rects != m_guideStart)
        apply(rects, true);
}

bool FrameEditTool::HitTest(CPoint client, uint32_t flags)
{
    const bool hit = TextEditTool::HitTest(client, flags);
    Frame* frame = GetSelectedFrame();
    if (frame && m_dragMode != SelectHit::kResizeHandle)
        if (const int guide = ClassifyColumnGuide(*frame, ToPaper(client), flags)) {
            m_dragMode = guide;
            return true;
        }
    return hit;
}

void FrameEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    if (m_dragMode >= kColumnTop && m_dragMode <= kColumnRight) {
        BeginDrag(m_dragMode, flags);
        return;
    }
    TextEditTool::OnButtonDown(flags, point);
}

int FrameEditTool::OnDragStart(uint32_t flags)
{
    if (m_dragMode >= kColumnTop && m_dragMode <= kColumnRight) {
        Frame* frame = GetSelectedFrame();
        m_guideStart = frame ? frame->GetColumnRects() : std::vector<CRect>();
        return 0;
    }
    return TextEditTool::OnDragStart(flags);
}

void FrameEditTool::OnDragMove(uint32_t flags)
{
    if (m_dragMode >= kColumnTop && m_dragMode <= kColumnRight) {
        ApplyGuideDrag(false);
        return;
    }
    TextEditTool::OnDragMove(flags);
}

int FrameEditTool::OnDragEnd(uint32_t flags)
{
    if (m_dragMode >= kColumnTop && m_dragMode <= kColumnRight) {
        ApplyGuideDrag(true);
        m_guideStart.clear();
    }
    return TextEditTool::OnDragEnd(flags);
}

bool FrameEditTool::GetStatusText(std::wstring& text)
{
    switch (m_dragMode) {
    case kColumnTop:
    case kColumnBottom:
        text = L"|Drag| to move column blind";
        return true;
    case kColumnLeft:
    case kColumnRight:
        text = L"|Drag| to move column margin";
        return true;
    case SelectHit::kMoveEdge:
        if (!m_objectMode) {
            text = L"|Click| to select frame";
            return true;
        }
        break;
    default:
        break;
    }
    return TextEditTool::GetStatusText(text);
}

bool FrameEditTool::GetCursor(int& cursor)
{
    switch (m_dragMode) {
    case kColumnTop:
    case kColumnBottom:
        cursor = SelectTool::kCursorSizeNS;
        return true;
    case kColumnLeft:
    case kColumnRight:
        cursor = SelectTool::kCursorSizeWE;
        return true;
    default:
        return TextEditTool::GetCursor(cursor);
    }
}

void FrameEditTool::OnLButtonDown(uint32_t flags, CPoint point)
{
    m_placeOnRelease = false;
    TextEditTool::OnLButtonDown(flags, point);
}

void FrameEditTool::OnMouseMove(uint32_t flags, CPoint point)
{
    if (flags & ViewEvent::kLButton)
        m_placeOnRelease = false;
    TextEditTool::OnMouseMove(flags, point);
}

void FrameEditTool::OnLButtonUp(uint32_t flags, CPoint point)
{
    // The click that selected the frame (in the tool before this one) also
    // puts the caret where it landed in the text.
    const CSize slack = Window().GetDragSize();
    const bool place = m_placeOnRelease && !m_dragging && std::abs(point.x - m_activationPoint.x) <= slack.cx
                       && std::abs(point.y - m_activationPoint.y) <= slack.cy;
    m_placeOnRelease = false;
    TextEditTool::OnLButtonUp(flags, point);
    if (place && SelectTextUnderPoint(ToPaper(point), false))
        RestartCaret();
}
