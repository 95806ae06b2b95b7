// Dragging selected text within its story or into another text.
#include "tools/textedit/TextEditTool.h"

#include "document/tile/TileEngine.h"
#include "objects/text/TextObject.h"
#include "platform/story/CLayout.h"
#include "platform/story/CStory.h"
#include "platform/story/CVHitTest.h"
#include "text/view/TextSelectionHighlighter.h"
#include "view/KendrelView.h"
#include "view/ViewEvents.h"

#include <vector>

namespace {

// The layout of the object that holds the story; null when none does.
Story::CLayout* LayoutOfStory(DrawObject* object, const Story::CStory* story)
{
    auto* text = dynamic_cast<TextObject*>(object);
    for (int i = 0; text && i < text->GetColumnCount(); ++i)
        if (text->GetStory(i) == story)
            return text->GetTextLayout(i);
    return nullptr;
}

} // namespace

void TextEditTool::StartTextDrag()
{
    ClearDrop();
    Story::CSelection* selection = GetTextSelection(true);
    if (selection && m_textDrag.Start(*selection))
        return;
    // Nothing to drag after all: the press selects as on other text.
    m_dragMode = kOverText;
    m_selectMode = kSelectCharacter;
    SelectTextAtPress(m_textPress, m_selectMode, false, false);
}

void TextEditTool::TrackDropCaret(CPoint paper)
{
    const TileEngine* tiles = GetTileEngine();
    std::vector<DrawObject*> hits;
    if (!tiles || !tiles->HitTestPoint(hits, paper))
        return;
    // The topmost text under the pointer that has a place there; elsewhere the last place stays.
    for (DrawObject* object : hits) {
        Story::CStory* story = nullptr;
        size_t offset = 0;
        if (object && HitTextAt(*object, paper, story, offset) && story && LayoutOfStory(object, story)) {
            m_dropObject = object;
            m_dropStory.reset(story);
            m_dropOffset = offset;
            return;
        }
    }
}

bool TextEditTool::GetDropCaretEnds(std::array<O2DDblPoint, 2>& ends)
{
    const TileEngine* tiles = GetTileEngine();
    Story::CSelection* selection = GetTextSelection(true);
    if (!m_dropStory || !tiles)
        return false;
    // In the edited text the tool knows where its carets stand (along a path too).
    if (selection && selection->GetStory() == m_dropStory.get())
        return GetCaretEnds(m_dropOffset, ends);
    Story::CLayout* layout = LayoutOfStory(m_dropObject, m_dropStory.get());
    if (!layout)
        return false;
    const Story::CLayPos at = Story::CVHitTest::Locate(*layout, m_dropOffset);
    O2DLtGeneral toView;
    if (!at.IsValid() || !TextSelectionHighlighter::ColumnToView(*tiles, *layout, *at.column, toView))
        return false;
    ends = {O2DDblPoint{at.x, at.top}, O2DDblPoint{at.x, at.bottom}};
    toView.ApplyTo(ends[0]);
    toView.ApplyTo(ends[1]);
    return true;
}

void TextEditTool::DropText(uint32_t flags)
{
    DrawObject* source = GetEditedObject();
    DrawObject* target = m_dropObject;
    Story::CStory* story = m_dropStory.get();
    Story::CLayout* layout = LayoutOfStory(target, story);
    Story::CSelection* current = GetTextSelection(true);
    // Dropped nowhere or on the dragged text itself: a click at the press.
    if (!story || !layout || !current || m_textDrag.IsOnSource(story, m_dropOffset)) {
        ClearDrop();
        SelectTextAtPress(m_textPress, kSelectCharacter, false, false);
        return;
    }
    // The text selection moves to the text dropped into (its story's selection).
    Story::CSelection* selection = current->GetStory() == story ? current : EnsureSelection(layout);
    const bool move = !IsControl(flags);
    const bool dropped = selection && m_textDrag.Drop(GetDocument(), *selection, m_dropOffset, move);
    ClearDrop();
    if (!dropped)
        return;
    KendrelView* view = GetView();
    if (view && source)
        view->InvalidateObject(source);
    if (view && target != source) {
        // The object dropped into becomes the selected one; its caret stays on the new text.
        view->SetBusy(true);
        view->SelectObject(target, true);
        view->SetBusy(false);
    }
    InvalidateEditedText();
    OnTextSelectionChanged();
}

void TextEditTool::ClearDrop()
{
    m_textDrag.Clear();
    m_dropObject = nullptr;
    m_dropStory.reset();
    m_dropOffset = 0;
}
