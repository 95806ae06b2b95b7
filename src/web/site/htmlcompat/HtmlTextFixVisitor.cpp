#include "web/site/htmlcompat/HtmlTextFixVisitor.h"

#include "commands/CmdTransaction.h"
#include "objects/text/Frame.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CStory.h"
#include "text/ReduceStoryTextEffects.h"
#include "text/commands/TextEngineCmd.h"

#include <vector>

namespace {

bool IsLayoutBreak(wchar_t c)
{
    const Story::CGlyphBreak::Type type = Story::CGlyphBreak::GetBreakType(c);
    return type == Story::CGlyphBreak::kColumn || type == Story::CGlyphBreak::kPage ||
           type == Story::CGlyphBreak::kFrame;
}

} // namespace

bool HtmlTextFixVisitor::FixStory(Story::CStory& story)
{
    std::vector<Kernel::CPtr<Story::CCmd>> commands;
    for (const StoryTextEffectChange& run : GetStoryTextEffectChanges(story))
        commands.emplace_back(new Story::CCmdApplyGlyphDelta(&story, nullptr, run.from, run.to, run.change));
    // Breaks from the end, so the positions before each stay where they are.
    const std::wstring& text = story.GetText();
    for (size_t i = text.size(); i-- > 0;)
        if (IsLayoutBreak(text[i]))
            commands.emplace_back(new Story::CCmdDeleteText(&story, nullptr, i, i + 1));
    bool changed = false;
    for (const auto& command : commands) {
        Kernel::CPtr<TextEngineCmd> step(new TextEngineCmd(command));
        m_transaction.AddDo(step, nullptr);
        changed = step->WasDone() || changed;
    }
    return changed;
}

bool HtmlTextFixVisitor::FixTextObject(Frame& frame)
{
    Story::CStory* story = frame.GetStory(0);
    return story && FixStory(*story);
}
