#include "commands/text/FrameCmd.h"

#include "commands/CmdHints.h"
#include "document/Selection.h"
#include "objects/text/Frame.h"
#include "text/FrameLayout.h"

#include <utility>

void FrameCmd::DoSelection(Selection& selection)
{
    SetSelection(selection);
    Swap();
}

void FrameCmd::Swap()
{
    auto* frame = dynamic_cast<Frame*>(GetSingleObject());
    if (!frame)
        return;
    if (m_mode == kOverflow) {
        const int previous = frame->GetOverflowOption();
        frame->SetOverflowOption(m_overflow);
        m_overflow = previous;
    } else if (m_mode == kStoryOption) {
        const bool previous = frame->IsHtmlText();
        frame->SetHtmlFrame(m_html);
        m_html = previous;
        // The text is laid out again under the other kind's rules.
        if (FrameLayout* layout = frame->GetFrameLayout())
            layout->Uncompose();
    } else if (m_mode == kDirection) {
        SwapDirection(*frame);
    }
}

void FrameCmd::SwapDirection(Frame& frame)
{
    FrameLayout* layout = frame.GetFrameLayout();
    if (!layout || static_cast<int>(layout->GetDirection()) == m_direction)
        return;
    // Every frame of the flow turns its columns.
    Selection frames(frame.GetDocument());
    std::vector<Frame*> members;
    for (int i = 0; i < static_cast<int>(layout->GetFrameCount()); ++i)
        if (auto* member = dynamic_cast<Frame*>(layout->GetFrame(i))) {
            members.push_back(member);
            frames.Add(member);
        }
    NotifyViews(CmdHint::kHideFeedback, &frames);
    layout->Uncompose();
    const int previous = static_cast<int>(layout->GetDirection());
    layout->SetDirection(static_cast<FrameLayout::Direction>(m_direction));
    for (Frame* member : members)
        member->LayoutColumns();
    NotifyViews(CmdHint::kShowFeedback, &frames);
    m_direction = previous;
}
