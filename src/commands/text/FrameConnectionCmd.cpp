#include "commands/text/FrameConnectionCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"

namespace {
enum : int { kTextChanged = 3 };
}

FrameConnectionCmd::FrameConnectionCmd(Frame* frame, bool connect) : m_frame(frame), m_connect(connect) {}

void FrameConnectionCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Redo();
}

Frame* FrameConnectionCmd::Anchor() const
{
    const Selection* selection = GetSelection();
    return selection && selection->GetCount() == 1 ? dynamic_cast<Frame*>(selection->GetObjectAt(0)) : nullptr;
}

void FrameConnectionCmd::Hint(int hint) const
{
    const Selection* selection = GetSelection();
    if (KendrelDoc* document = selection ? selection->GetDocument() : nullptr)
        document->OnHint(hint, const_cast<Selection*>(selection));
}

FrameConnectionCmd::Place FrameConnectionCmd::TakeOut() const
{
    Place place;
    FrameLayout* layout = m_frame->GetFrameLayout();
    if (!layout)
        return place;
    place.layout = layout;
    place.index = m_frame->GetChainIndex();
    if (m_frame->GetChainLength() == 1 && layout->GetStory()) {
        place.story = layout->GetStory();
        place.root = place.story->GetRoot();
        place.storyIndex = place.story->GetIndex();
    }
    m_frame->LeaveLayout();
    if (place.root)
        place.root->Remove(place.story.get());
    return place;
}

void FrameConnectionCmd::PutBack(const Place& place) const
{
    if (!place.layout)
        return;
    if (place.root && place.story && !place.story->GetRoot())
        place.root->Insert(static_cast<size_t>(std::max(place.storyIndex, 0)), place.story.get());
    m_frame->GetOrCreateLayout(place.layout.get());
    // Joined at the end: back to its own place in the chain.
    if (place.index >= 0 && m_frame->GetChainIndex() != place.index) {
        place.layout->RemoveFrame(m_frame);
        place.layout->InsertFrame(static_cast<size_t>(place.index), m_frame);
    }
    place.layout->Invalidate();
}

void FrameConnectionCmd::Redo()
{
    Frame* anchor = Anchor();
    if (!m_frame || !anchor)
        return;
    if (m_connect && (anchor == m_frame || (anchor->GetFrameLayout() && anchor->GetFrameLayout() == m_frame->GetFrameLayout())))
        return;
    Hint(CmdHint::kHideFeedback);
    m_old = TakeOut();
    if (m_connect) {
        anchor->LinkTo(m_frame);
    } else if (m_own.layout) {
        PutBack(m_own);
    } else {
        m_frame->GetOrCreateLayout();
        if (FrameLayout* layout = m_frame->GetFrameLayout(); layout && layout->GetStory()) {
            m_own.layout = layout;
            m_own.index = 0;
            m_own.story = layout->GetStory();
            m_own.root = m_own.story->GetRoot();
            m_own.storyIndex = m_own.story->GetIndex();
        }
    }
    if (FrameLayout* layout = m_frame->GetFrameLayout())
        layout->Invalidate();
    m_ran = true;
    Hint(kTextChanged);
    Hint(CmdHint::kShowFeedback);
}

void FrameConnectionCmd::Undo()
{
    if (!m_frame || !m_ran)
        return;
    Hint(CmdHint::kHideFeedback);
    // A connected frame leaves the anchor's chain; a disconnected one its
    // own story, which the command keeps for a redo.
    const Place now = TakeOut();
    if (!m_connect)
        m_own = now;
    PutBack(m_old);
    m_ran = false;
    Hint(kTextChanged);
    Hint(CmdHint::kShowFeedback);
    if (Frame* previous = m_frame->GetPreviousFrame(); previous && GetSelection() && GetSelection()->GetDocument())
        GetSelection()->GetDocument()->OnHint(CmdHint::kObjectChanged, previous);
}
