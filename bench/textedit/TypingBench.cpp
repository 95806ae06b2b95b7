// Typing into a long story: one character typed at the start of a chain of
// ten two-column frames holding about 30,000 characters, as the text tools
// type it: the key controller's command in its own transaction on the
// document's undo stack (merged into the word typed so far), then the
// composition of what the insertion moved.

#include "commands/KendrelCmdStack.h"
#include "document/core/KendrelDoc.h"
#include "objects/text/Frame.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CControllerKey.h"
#include "platform/story/CRoot.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"
#include "text/commands/TextCmdHelper.h"
#include "text/commands/TextCmdHelperOwner.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int kFrames = 10;

class Owner : public TextCmdHelperOwner {
public:
    Owner(KendrelDoc& doc, Story::CStory* story) : m_doc(doc), m_selection(new Story::CSelection(story)) {}
    Story::CSelection* GetTextSelection(bool) override { return m_selection.get(); }
    KendrelDoc* GetDocument() const override { return &m_doc; }
    void SetCaret(Story::CLayout*, size_t offset) override { m_selection->SetCaret(offset); }

private:
    KendrelDoc& m_doc;
    Kernel::CPtr<Story::CSelection> m_selection;
};

std::wstring Text(int words)
{
    static const wchar_t* const kWords[] = {L"design", L"pages", L"publish", L"without", L"markup", L"columns",
                                            L"flow", L"frames", L"text", L"sites", L"and", L"the"};
    std::mt19937 rng(5);
    std::uniform_int_distribution<size_t> pick(0, 11);
    std::wstring text;
    for (int i = 0; i < words; ++i)
        text += std::wstring(kWords[pick(rng)]) + (i % 60 == 59 ? L"\n" : L" ");
    return text;
}

void TypeIntoAFrameChain(benchmark::State& state)
{
    RegisterTextClasses();
    RegisterTextObjectClasses();
    auto root = std::make_unique<Story::CRoot>(GetTextStoryFactory(), 72000);
    StoryRootScope scope(root.get());
    KendrelDoc doc;
    doc.SetUndoStack(std::make_unique<KendrelCmdStack>(&doc, KendrelCmdStack::kDefaultLevels));
    std::vector<std::unique_ptr<Frame>> frames;
    for (int i = 0; i < kFrames; ++i) {
        auto frame = std::make_unique<Frame>();
        frame->InitialiseInRect(CRect(0, 0, 432000, 648000));
        frame->SetColumnCount(2);
        frame->GetOrCreateLayout();
        if (!frames.empty())
            frames.back()->LinkTo(frame.get());
        frames.push_back(std::move(frame));
    }
    frames.front()->SetText(Text(4500));
    root->FullUpdate();
    Story::CStory* story = frames.front()->GetStory(0);
    Owner owner(doc, story);
    TextCmdHelper helper(owner);
    Story::CControllerKey keys(*frames.front()->GetTextLayout(0));
    owner.GetTextSelection(true)->SetCaret(10);
    for (auto _ : state) {
        helper.RunCommand(keys.OnChar(*owner.GetTextSelection(true), L'x'));
        benchmark::DoNotOptimize(story->GetLength());
    }
    state.counters["characters"] = double(story->GetLength());
    state.counters["undo steps"] = double(doc.GetUndoStack()->GetSize());
}
BENCHMARK(TypeIntoAFrameChain)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace
