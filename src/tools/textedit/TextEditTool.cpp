#include "tools/textedit/TextEditTool.h"

#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/story/CColumn.h"
#include "platform/story/CControllerKey.h"
#include "platform/story/CGlyphField.h"
#include "platform/story/CLayout.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/CVHitTest.h"
#include "text/AutoCorrector.h"
#include "text/view/TextSelectionHighlighter.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/select/SelectHitTest.h"
#include "view/KendrelView.h"
#include "view/ViewEvents.h"

#include <algorithm>
#include <cmath>
#include <vector>

VT_IMPLEMENT_DYNAMIC(TextEditTool, BaseTextTool)

namespace {

// Virtual key codes the text tools read.
enum : uint32_t {
    kKeyBack = 0x08,
    kKeyReturn = 0x0D,
    kKeyEscape = 0x1B,
    kKeyEnd = 0x23,
    kKeyHome = 0x24,
    kKeyLeft = 0x25,
    kKeyUp = 0x26,
    kKeyRight = 0x27,
    kKeyDown = 0x28,
    kKeyDelete = 0x2E,
};

bool ToControllerKey(uint32_t key, Story::CControllerKey::Key& out)
{
    using K = Story::CControllerKey::Key;
    switch (key) {
    case kKeyBack: out = K::Backspace; return true;
    case kKeyReturn: out = K::Enter; return true;
    case kKeyEnd: out = K::End; return true;
    case kKeyHome: out = K::Home; return true;
    case kKeyLeft: out = K::Left; return true;
    case kKeyUp: out = K::Up; return true;
    case kKeyRight: out = K::Right; return true;
    case kKeyDown: out = K::Down; return true;
    case kKeyDelete: out = K::Delete; return true;
    default: return false;
    }
}

} // namespace

Story::CSelection::Unit TextEditTool::UnitOfMode(int mode)
{
    switch (mode) {
    case kSelectWord: return Story::CSelection::kWord;
    case kSelectParagraph: return Story::CSelection::kParagraph;
    default: return Story::CSelection::kCharacter;
    }
}

TextEditTool::TextEditTool() = default;
TextEditTool::~TextEditTool() = default;

void TextEditTool::StartTextEditing()
{
    if (!GetEditLayout())
        return;
    m_textEditing = true;
    if (!m_autoCorrect)
        m_autoCorrect = std::make_unique<AutoCorrector>(
            [this](Story::CCmd* corrections) {
                // The corrections of one character are one undo step of their own.
                if (TextCmdHelper* helper = GetCmdHelper()) {
                    helper->RunCommand(Kernel::CPtr<Story::CCmd>(corrections));
                    InvalidateEditedText();
                }
            },
            nullptr);
}

void TextEditTool::Activate()
{
    m_textEditing = false;
    m_caretShown = false;
    StartTextEditing();
    BaseTextTool::Activate();
    m_objectMode = false;
    SetTimer(kBlinkTimer, kBlinkMilliseconds);
    RestartCaret();
}

void TextEditTool::Deactivate()
{
    BaseTextTool::Deactivate();
    KillTimer(kBlinkTimer);
    m_caretShown = false;
    m_textEditing = false;
    m_selectMode = kSelectNone;
    if (KendrelView* view = GetView())
        view->SetRulerTextMarks(nullptr);
    DrawFeedback();
}

void TextEditTool::UpdateTextRulerMarks()
{
    KendrelView* view = GetView();
    if (!view)
        return;
    Story::CSelection* selection = IsTextEditing() ? GetEditSelection() : nullptr;
    Story::CLayout* layout = GetSelectionLayout();
    Story::CStory* story = selection ? selection->GetStory() : nullptr;
    Story::CRoot* root = story ? story->GetRoot() : nullptr;
    const size_t caret = selection ? selection->GetCaret() : 0;
    const Story::CLayPos at = layout ? Story::CVHitTest::Locate(*layout, caret) : Story::CLayPos{};
    O2DLtGeneral toView;
    if (!root || !root->GetStyleSheet() || !at.IsValid() || !ColumnToView(*at.column, toView)) {
        view->SetRulerTextMarks(nullptr);
        return;
    }
    // The paragraph's measures count from its column's edges.
    Kernel::CPtr<const Story::CParaAttsDelta> delta = story->GetParaAtts(caret);
    const Story::CParaAttsDelta none;
    Kernel::CPtr<const Story::CParaAtts> para = root->GetStyleSheet()->Flatten(delta ? *delta : none);
    const CRect area = at.column->GetArea();
    const auto along = [&](int32_t x) { return toView.Applied(CPoint(x, area.top)).x; };
    RulerMarks::Text marks;
    marks.left = along(area.left + para->leftIndent);
    marks.firstLine = along(area.left + para->leftIndent + para->firstIndent);
    marks.right = along(area.right - para->rightIndent);
    for (const Story::CParaAtts::Tab& tab : para->tabs)
        marks.tabs.push_back({along(area.left + tab.position), tab.kind});
    view->SetRulerTextMarks(&marks);
}

void TextEditTool::SetObjectMode(bool on, bool redraw)
{
    if (m_objectMode == on)
        return;
    HideFeedback();
    if (Story::CSelection* selection = GetTextSelection(true)) {
        // Object mode shows the object's whole text as what the commands act on.
        if (on)
            selection->SetRange(0, selection->GetStory()->GetLength());
        else
            selection->SetCaret(selection->GetCaret());
    }
    m_objectMode = on;
    ShowFeedback();
    if (redraw)
        DrawFeedback();
}

bool TextEditTool::IsShift(uint32_t flags) const
{
    return (flags & ViewEvent::kShift) != 0 || Window().IsKeyDown(kVkShift);
}

bool TextEditTool::IsControl(uint32_t flags) const
{
    return (flags & ViewEvent::kControl) != 0 || Window().IsKeyDown(kVkControl);
}

Story::CSelection* TextEditTool::GetEditSelection()
{
    // A tool made current while the view was busy gets its caret at the first key.
    if (!GetTextSelection(true))
        PlaceCaretInSelection();
    return GetTextSelection(true);
}

bool TextEditTool::RunKey(uint32_t key, uint32_t flags)
{
    Story::CControllerKey::Key which;
    Story::CSelection* selection = GetEditSelection();
    Story::CLayout* layout = GetSelectionLayout();
    if (!ToControllerKey(key, which) || !selection || !layout)
        return false;
    Story::CControllerKey controller(*layout);
    Kernel::CPtr<Story::CCmd> command = controller.OnKey(*selection, which, IsShift(flags), IsControl(flags));
    if (command) {
        GetCmdHelper()->RunCommand(std::move(command));
        InvalidateEditedText();
    }
    OnTextSelectionChanged();
    if (Story::CSelection* now = GetTextSelection(true))
        ScrollCaretIntoView(now->GetCaret());
    RestartCaret();
    return true;
}

bool TextEditTool::ScrollCaretIntoView(size_t offset)
{
    KendrelView* view = GetView();
    std::array<O2DDblPoint, 2> ends;
    if (!view || m_objectMode || !GetCaretEnds(offset, ends))
        return false;
    const CRect visible = view->GetVisibleRect();
    const auto outside = [](double v, double lo, double hi) { return v < lo || v > hi; };
    const bool outX = outside(ends[0].x, visible.left, visible.right) || outside(ends[1].x, visible.left, visible.right);
    const bool outY = outside(ends[0].y, visible.top, visible.bottom) || outside(ends[1].y, visible.top, visible.bottom);
    if (!outX && !outY)
        return true;
    const O2DDblPoint caret{(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2};
    const O2DDblPoint centre{outX ? caret.x : (visible.left + visible.right) / 2.0,
                             outY ? caret.y : (visible.top + visible.bottom) / 2.0};
    ToolView::ScrollTo(view, {centre.x - visible.Width() / 2.0, centre.y - visible.Height() / 2.0});
    return true;
}

void TextEditTool::OnTextCommandDone()
{
    InvalidateEditedText();
    OnTextSelectionChanged();
    if (Story::CSelection* selection = GetTextSelection(true))
        ScrollCaretIntoView(selection->GetCaret());
    RestartCaret();
}

void TextEditTool::OnKeyDown(uint32_t key, uint32_t repeat, uint32_t flags)
{
    if (IsTextEditing() && !m_dragging) {
        if (key == kKeyEscape) {
            CancelEdit();
            return;
        }
        if (key == kKeyDelete && OnDeleteKey())
            return;
        const uint32_t times = repeat ? repeat : 1;
        bool handled = false;
        for (uint32_t i = 0; i < times; ++i)
            handled = RunKey(key, flags);
        if (handled)
            return;
    }
    if (key == kKeyEscape && !m_dragging && m_objectMode) {
        SelectTool::CancelEdit();
        return;
    }
    SelectTool::OnKeyDown(key, repeat, flags);
}

void TextEditTool::OnChar(uint32_t code, uint32_t repeat, uint32_t flags)
{
    if (!IsTextEditing() || m_dragging) {
        SelectTool::OnChar(code, repeat, flags);
        return;
    }
    Story::CSelection* selection = GetEditSelection();
    Story::CLayout* layout = GetSelectionLayout();
    // Delete arrives as a character too; keys made it a command already.
    if (!selection || !layout || code == 0x7F || code > 0x10FFFF)
        return;
    const uint32_t times = repeat ? repeat : 1;
    for (uint32_t i = 0; i < times; ++i) {
        Story::CControllerKey controller(*layout);
        Kernel::CPtr<Story::CCmd> command = controller.OnChar(*selection, static_cast<wchar_t>(code));
        if (!command)
            return;
        GetCmdHelper()->RunCommand(std::move(command));
        OnTextTyped();
        if (m_autoCorrect) {
            m_autoCorrect->SetSelection(selection);
            m_autoCorrect->OnChar(static_cast<wchar_t>(code));
        }
    }
    InvalidateEditedText();
    OnTextSelectionChanged();
    if (Story::CSelection* now = GetTextSelection(true))
        ScrollCaretIntoView(now->GetCaret());
    RestartCaret();
}

void TextEditTool::CancelEdit()
{
    if (m_dragging || m_objectMode) {
        SelectTool::CancelEdit();
        return;
    }
    Story::CSelection* selection = GetTextSelection(true);
    if (selection && !selection->IsEmpty()) {
        selection->SetCaret(selection->GetCaret());
        RestartCaret();
        DrawFeedback();
        return;
    }
    SetObjectMode(true, true);
}

void TextEditTool::RestartCaret()
{
    UpdateTextRulerMarks();
    m_caretShown = IsTextEditing();
    if (IsTextEditing())
        SetTimer(kBlinkTimer, kBlinkMilliseconds);
    DrawFeedback();
}

void TextEditTool::OnTimer(uint32_t id)
{
    if (id != kBlinkTimer || m_dragging || !IsTextEditing() || IsFeedbackHidden())
        return;
    // Without the focus the caret stays shown and still.
    if (!m_hasFocus && m_caretShown)
        return;
    m_caretShown = !m_caretShown;
    DrawFeedback();
}

void TextEditTool::OnKillFocus()
{
    m_hasFocus = false;
    m_caretShown = IsTextEditing();
    DrawFeedback();
}

void TextEditTool::OnSetFocus()
{
    m_hasFocus = true;
    RestartCaret();
}

bool TextEditTool::IsPositionShown(const Story::CLayPos& position)
{
    return position.IsValid();
}

bool TextEditTool::ColumnToView(Story::CColumn& column, O2DLtGeneral& toView)
{
    Story::CLayout* layout = GetSelectionLayout();
    const TileEngine* tiles = GetTileEngine();
    return layout && tiles && TextSelectionHighlighter::ColumnToView(*tiles, *layout, column, toView);
}

void TextEditTool::ClassifyHover(DrawObject& object, CPoint paper)
{
    const TileEngine* tiles = GetTileEngine();
    std::vector<DrawObject*> hits;
    if (!tiles || !tiles->HitTestPoint(hits, paper))
        return;
    if (std::find(hits.begin(), hits.end(), &object) == hits.end())
        return;
    Story::CStory* story = nullptr;
    size_t pos = 0;
    if (!HitTextAt(object, paper, story, pos)) {
        if (hits.front() == &object)
            m_dragMode = kOverText;
        return;
    }
    Story::CSelection* selection = GetTextSelection(true);
    if (IsTextEditing() && selection && selection->GetStory() == story)
        for (const auto& range : selection->GetRanges())
            if (range.from != range.to && pos >= range.from && pos < range.to) {
                m_dragMode = kOverSelectedText;
                return;
            }
    // A field (its glyph at the position or just before it) tells what it shows.
    for (size_t at : {pos, pos > 0 ? pos - 1 : pos})
        if (auto* field = dynamic_cast<const Story::CGlyphField*>(story->GetPlaceHolder(at))) {
            m_hoverDescription = field->Expand();
            m_dragMode = kOverField;
            return;
        }
    m_dragMode = kOverText;
}

bool TextEditTool::GetCaretEnds(size_t offset, std::array<O2DDblPoint, 2>& ends)
{
    Story::CLayout* layout = GetSelectionLayout();
    if (!layout)
        return false;
    const Story::CLayPos at = Story::CVHitTest::Locate(*layout, offset);
    O2DLtGeneral toView;
    if (!at.IsValid() || !IsPositionShown(at) || !ColumnToView(*at.column, toView))
        return false;
    ends[0] = {at.x, at.top};
    ends[1] = {at.x, at.bottom};
    toView.ApplyTo(ends[0]);
    toView.ApplyTo(ends[1]);
    return true;
}

void TextEditTool::DrawTextHighlight(OrvelGDI::CRenderContext& rc, Story::CSelection& selection,
                                     Story::CLayout& layout, bool hasFocus)
{
    // With the focus elsewhere the selection shows as a faint outlined block.
    TextSelectionHighlighter highlighter(&rc, GetTileEngine(), hasFocus, !hasFocus, false);
    highlighter.SetColumnMapper(
        [this](Story::CColumn& column, O2DLtGeneral& toView) { return ColumnToView(column, toView); });
    highlighter.VisitSelection(selection, layout);
}

void TextEditTool::DrawFeedbackShapes(OrvelGDI::CRenderContext& rc, bool erase)
{
    SelectTool::DrawFeedbackShapes(rc, erase);
    if (erase || !IsTextEditing() || IsFeedbackHidden())
        return;
    Story::CSelection* selection = GetTextSelection(true);
    Story::CLayout* layout = GetSelectionLayout();
    if (!selection || !layout)
        return;
    if (!selection->IsEmpty()) {
        DrawTextHighlight(rc, *selection, *layout, m_hasFocus);
        if (!m_textDrag.IsActive())
            return;
    }
    std::array<O2DDblPoint, 2> ends;
    if (m_textDrag.IsActive()) {
        if (!GetDropCaretEnds(ends))
            return;
    } else if (!m_caretShown || m_caretSuppressed || !GetCaretEnds(selection->GetCaret(), ends)) {
        return;
    }
    // A bar two device pixels wide along the caret line.
    const double half = rc.OneLogicalPixel();
    const double dx = ends[1].x - ends[0].x;
    const double dy = ends[1].y - ends[0].y;
    const double length = std::hypot(dx, dy);
    if (length <= 0)
        return;
    const double nx = -dy / length * half;
    const double ny = dx / length * half;
    const O2DDblPoint points[4] = {{ends[0].x - nx, ends[0].y - ny}, {ends[0].x + nx, ends[0].y + ny},
                                   {ends[1].x + nx, ends[1].y + ny}, {ends[1].x - nx, ends[1].y - ny}};
    const size_t count = 4;
    rc.PushBrush(OrvelGDI::CGDIBrush(OrvelGDI::CRGBColour(0)));
    rc.PushPen(OrvelGDI::CGDIPen::GetNull());
    rc.PolyPolygon(points, &count, 1);
    rc.PopPen();
    rc.PopBrush();
}

void TextEditTool::OnUpdate(ICmdTargetView* sender, intptr_t hint, CObject* hintObject)
{
    BaseTextTool::OnUpdate(sender, hint, hintObject);
    // Undo and redo end with hints 85 and 86.
    if ((hint == KendrelDoc::HINT_TEXT_CHANGED || hint == 85 || hint == 86) && IsTextEditing()) {
        InvalidateEditedText();
        // Undo, redo and other editors move the text under the caret.
        OnTextSelectionChanged();
        DrawFeedback();
    }
}

bool TextEditTool::GetCursor(int& cursor)
{
    if (!m_objectMode && (m_dragMode == kOverText || m_dragMode == kOverField)) {
        cursor = kCursorText;
        return true;
    }
    return SelectTool::GetCursor(cursor);
}

bool TextEditTool::GetStatusText(std::wstring& text)
{
    if (m_dragMode == kOverField) {
        text = L"|Text Field:| " + m_hoverDescription;
        return true;
    }
    if (m_dragMode >= kOverSelectedText && m_dragMode <= kOverText) {
        std::wstring base;
        SelectTool::GetStatusText(base);
        text = base
               + L"|Alt-click| Select under text. |Double-click| to select word. |Triple-click| to select "
                 L"paragraph. |Right-click| Spelling";
        return true;
    }
    return SelectTool::GetStatusText(text);
}

void TextEditTool::BeginTextPress(uint32_t flags, CPoint paper)
{
    m_textPress = paper;
    if (m_dragMode != kOverField)
        m_selectMode = kSelectCharacter;
    else
        m_selectMode = kSelectField;
    SetObjectMode(false, true);
    BeginDrag(Window().IsKeyDown(kVkAlt) ? kColumnSelect : kOverText, flags);
}

void TextEditTool::OnButtonDown(uint32_t flags, CPoint point)
{
    switch (m_dragMode) {
    case kOverSelectedText:
        // Held or moved, a press on selected text drags it; a quick release is a click.
        if (!m_objectMode && WaitForDragStart(250) != IToolWindow::kButtonReleased) {
            m_textPress = m_pressPaper;
            BeginDrag(kOverSelectedText, flags);
            return;
        }
        BeginTextPress(flags, m_pressPaper);
        return;
    case kOverSelectedObject:
    case kOverText:
    case kOverField:
    case kOverSpecial:
        BeginTextPress(flags, m_pressPaper);
        return;
    default:
        SelectTool::OnButtonDown(flags, point);
        return;
    }
}

void TextEditTool::OnDoubleClick(uint32_t flags, CPoint paper)
{
    if (m_objectMode || !SelectTextUnderPoint(paper, (flags & ViewEvent::kControl) != 0)) {
        ResetClickCount();
        SelectTool::OnDoubleClick(flags, paper);
        return;
    }
    m_textPress = paper;
    m_selectMode = kSelectWord;
    BeginDrag(kOverText, flags);
}

void TextEditTool::OnMultiClick(uint32_t flags, CPoint paper, int count)
{
    if (m_objectMode)
        return;
    // The press that made the count sets the drag's start.
    m_pressPaper = m_currentPaper = paper;
    m_textPress = paper;
    m_selectMode = count >= 4 ? kSelectStory : kSelectParagraph;
    BeginDrag(kOverText, flags);
}

bool TextEditTool::HitTest(CPoint client, uint32_t flags)
{
    const bool hit = BaseTextTool::HitTest(client, flags);
    DrawObject* object = GetEditedObject();
    // Over the object's body (locked or not) the text decides.
    const bool textable = m_dragMode == SelectHit::kNone || m_dragMode == SelectHit::kObjectBody
                          || m_dragMode == SelectHit::kLocked;
    if (object && textable && TakesTextHover(*object))
        ClassifyHover(*object, ToPaper(client));
    return hit || m_dragMode >= kOverSelectedText;
}

int TextEditTool::OnDragStart(uint32_t flags)
{
    switch (m_dragMode) {
    case kOverSelectedText:
        StartTextDrag();
        return 0;
    case kOverText:
    case kOverField:
    case kColumnSelect:
        SelectTextAtPress(m_textPress, m_selectMode, (flags & ViewEvent::kShift) != 0,
                          (flags & ViewEvent::kControl) != 0);
        RestartCaret();
        return 0;
    default:
        return BaseTextTool::OnDragStart(flags);
    }
}

void TextEditTool::OnDragMove(uint32_t flags)
{
    switch (m_dragMode) {
    case kOverSelectedText:
        TrackDropCaret(m_currentPaper);
        return;
    case kOverText:
    case kOverField:
    case kColumnSelect:
        ExtendTextSelectionTo(m_currentPaper);
        DrawFeedback();
        return;
    default:
        BaseTextTool::OnDragMove(flags);
        return;
    }
}

int TextEditTool::OnDragEnd(uint32_t flags)
{
    const int mode = m_dragMode;
    int result = 0;
    if (mode < kOverSelectedText || mode > kColumnSelect)
        result = SelectTool::OnDragEnd(flags);
    else if (mode == kOverSelectedText)
        DropText(flags);
    m_selectMode = kSelectNone;
    m_dragMode = kOverText;
    RestartCaret();
    return result;
}
