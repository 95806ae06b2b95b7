#include "commands/pages/FrameChains.h"

#include "objects/text/Frame.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"

void FrameChains::Relink(const std::vector<DrawObject*>& copies, const std::vector<DrawObject*>& sources)
{
    for (size_t i = 0; i < copies.size() && i < sources.size() && copies[i] && sources[i]; ++i) {
        auto* copy = dynamic_cast<Frame*>(copies[i]);
        if (!copy)
            continue;
        const auto* source = dynamic_cast<const Frame*>(sources[i]);
        if (!source)
            return;
        if (auto found = m_copies.find(source->GetPreviousFrame()); found != m_copies.end())
            Link(found->second, copy);
        if (auto found = m_copies.find(source->GetNextFrame()); found != m_copies.end())
            Link(copy, found->second);
        m_copies[source] = copy;
    }
}

void FrameChains::Link(Frame* first, Frame* next)
{
    if (!first || !next || first == next || first->GetNextFrame() == next)
        return;
    FrameLayout* into = first->GetOrCreateLayout();
    Kernel::CPtr<FrameLayout> from(next->GetFrameLayout());
    if (from.get() == into) {
        into->RemoveFrame(next);
        into->InsertFrame(size_t(into->IndexOfFrame(first) + 1), next);
        return;
    }
    std::vector<Frame*> moving;
    if (from)
        for (int i = from->IndexOfFrame(next); i >= 0 && i < int(from->GetFrameCount()); ++i)
            if (auto* frame = dynamic_cast<Frame*>(from->GetFrame(i)))
                moving.push_back(frame);
    if (moving.empty())
        moving.push_back(next);
    Kernel::CPtr<Story::CStory> story(from ? from->GetStory() : nullptr);
    Frame* after = first;
    for (Frame* frame : moving) {
        after->LinkTo(frame);
        after = frame;
    }
    // The emptied chain's story is nobody's text any more.
    if (from && from->GetFrameCount() == 0 && story && story->GetRoot())
        story->GetRoot()->Remove(story.get());
}

void FrameChains::MoveStoriesTo(const std::vector<DrawObject*>& copies, Story::CRoot* root)
{
    for (DrawObject* copy : copies)
        if (auto* text = dynamic_cast<TextObject*>(copy))
            text->MoveStoriesTo(root);
}
