#include "platform/story/AttNumbers.h"
#include "platform/story/CCmd.h"
#include "platform/story/CSelection.h"
#include "platform/story/CFactory.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "text/FindReplaceTool.h"
#include "text/StoryRoot.h"

#include <gtest/gtest.h>

namespace {

// A view over some stories: its selection, what it was asked to show, the
// undo steps it was given and what its dialog heard.
class View : public IFindReplaceTarget, public FindReplaceListener {
public:
    explicit View(std::initializer_list<const wchar_t*> texts)
    {
        for (const wchar_t* text : texts) {
            Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
            root.Append(story.get());
            story->SetText(text);
        }
        if (root.GetStoryCount() > 0)
            Select(0, 0, 0);
    }
    Story::CStory* Story(size_t i) const { return root.GetStory(i); }
    void Select(size_t story, size_t from, size_t to)
    {
        selection.reset(new Story::CSelection(Story(story)));
        selection->SetRange(from, to);
    }
    std::wstring Selected() const
    {
        const auto range = selection->GetRanges().front();
        return selection->GetStory()->GetText().substr(range.from, range.to - range.from);
    }
    size_t SelectedFrom() const { return selection->GetRanges().front().from; }

    std::vector<Story::CStory*> GetStories() override
    {
        std::vector<Story::CStory*> stories;
        for (size_t i = 0; i < root.GetStoryCount(); ++i)
            stories.push_back(root.GetStory(i));
        return stories;
    }
    Story::CSelection* GetSelection() override { return selection.get(); }
    bool ShowRange(Story::CStory* story, size_t from, size_t to, bool) override
    {
        if (!selection || selection->GetStory() != story)
            selection.reset(new Story::CSelection(story));
        selection->SetRange(from, to);
        return true;
    }
    void AddDone(Story::CCmd* command) override { undo.emplace_back(command); }
    void UpdateStories(bool) override {}
    void OnNotFound(bool foundBefore) override
    {
        heard.push_back(foundBefore ? FindReplaceTool::kNoMoreMatches : FindReplaceTool::kNoMatches);
    }
    void OnReplaceAllDone(int count) override { heard.push_back(FindReplaceTool::ReplaceAllMessage(count)); }
    void ShowMessage(const std::wstring& text) override { heard.push_back(text); }

    StoryRoot root{nullptr, nullptr};
    Kernel::CPtr<Story::CSelection> selection;
    std::vector<Kernel::CPtr<Story::CCmd>> undo;
    std::vector<std::wstring> heard;
};

struct Tool : FindReplaceTool {
    explicit Tool(View& view)
    {
        SetTarget(&view);
        SetListener(&view);
    }
};

} // namespace

TEST(FindReplaceToolTest, FindNextStepsThroughOverlappingMatchesThenSaysSo)
{
    View view({L"aaaa"});
    Tool tool(view);
    ASSERT_TRUE(tool.SetFindText(L"aa", false));
    std::vector<size_t> starts;
    while (tool.FindFromDialog(false, false))
        starts.push_back(view.SelectedFrom());
    EXPECT_EQ(starts, (std::vector<size_t>{0, 1, 2}));
    EXPECT_EQ(view.heard, (std::vector<std::wstring>{FindReplaceTool::kNoMoreMatches}));

    view.heard.clear();
    ASSERT_TRUE(tool.SetFindText(L"b", false));
    EXPECT_FALSE(tool.FindFromDialog(true, false));
    EXPECT_EQ(view.heard, (std::vector<std::wstring>{FindReplaceTool::kNoMatches}));
}

TEST(FindReplaceToolTest, ARunCoversTheOtherStoriesAndStopsAtItsStart)
{
    View view({L"one x", L"two one one", L"x one"});
    Tool tool(view);
    tool.SetRangeMode(FindReplaceTool::kAllStories);
    ASSERT_TRUE(tool.SetFindText(L"one", false));
    std::vector<std::pair<Story::CStory*, size_t>> found;
    while (tool.FindFromDialog(false, false))
        found.emplace_back(view.selection->GetStory(), view.SelectedFrom());
    EXPECT_EQ(found, (std::vector<std::pair<Story::CStory*, size_t>>{
                         {view.Story(0), 0}, {view.Story(1), 4}, {view.Story(1), 8}, {view.Story(2), 2}}));

    // Within the current story from the caret: on to the end, then round from its start.
    tool.SetRangeMode(FindReplaceTool::kCurrentStory);
    view.Select(1, 5, 5);
    found.clear();
    bool restart = true;
    while (tool.FindFromDialog(restart, false)) {
        found.emplace_back(view.selection->GetStory(), view.SelectedFrom());
        restart = false;
    }
    EXPECT_EQ(found, (std::vector<std::pair<Story::CStory*, size_t>>{{view.Story(1), 8}, {view.Story(1), 4}}));

    // Backward from the caret.
    view.Select(1, 8, 8);
    found.clear();
    restart = true;
    while (tool.FindFromDialog(restart, true)) {
        found.emplace_back(view.selection->GetStory(), view.SelectedFrom());
        restart = false;
    }
    EXPECT_EQ(found, (std::vector<std::pair<Story::CStory*, size_t>>{{view.Story(1), 4}, {view.Story(1), 8}}));
}

TEST(FindReplaceToolTest, ReplaceAllIsOneUndoStepAndEndsWhenTheReplacementHoldsTheFindText)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* find;
        bool pattern;
        const wchar_t* replace;
        int count;
        const wchar_t* after;
    };
    const Case cases[] = {
        {L"aaaa", L"aa", false, L"b", 2, L"bb"},
        {L"banana", L"a", false, L"aa", 3, L"baanaanaa"},
        {L"a", L"a", false, L"a", 1, L"a"},
        {L"ab cd", L"^<", true, L"#", 2, L"#ab #cd"},
        {L"one, two", L"^w", true, L"^.", 1, L"one,\ntwo"},
        {L"x", L"y", false, L"z", 0, L"x"},
    };
    for (const Case& c : cases) {
        View view({c.text});
        Tool tool(view);
        ASSERT_TRUE(tool.SetFindText(c.find, c.pattern));
        ASSERT_TRUE(tool.SetReplaceText(c.replace));
        EXPECT_EQ(tool.ReplaceAll(), c.count) << c.find;
        EXPECT_EQ(view.Story(0)->GetText(), c.after) << c.find;
        EXPECT_EQ(view.heard.back(), FindReplaceTool::ReplaceAllMessage(c.count));
        if (c.count == 0) {
            EXPECT_TRUE(view.undo.empty());
            continue;
        }
        ASSERT_EQ(view.undo.size(), 1u);
        EXPECT_EQ(view.undo[0]->GetDescription(), L"Replace All");
        ASSERT_TRUE(view.undo[0]->Undo());
        EXPECT_EQ(view.Story(0)->GetText(), c.text);
        ASSERT_TRUE(view.undo[0]->Redo());
        EXPECT_EQ(view.Story(0)->GetText(), c.after);
    }
}

TEST(FindReplaceToolTest, ReplaceChangesTheMatchedSelectionOnlyAndFormatOnlyKeepsTheText)
{
    View view({L"red green red"});
    Tool tool(view);
    ASSERT_TRUE(tool.SetFindText(L"red", false));
    ASSERT_TRUE(tool.SetReplaceText(L"blue"));
    view.Select(0, 4, 9);  // "green" is not a match: nothing replaced, the next is found
    EXPECT_TRUE(tool.Replace(false));
    EXPECT_EQ(view.Story(0)->GetText(), L"red green red");
    EXPECT_EQ(view.SelectedFrom(), 10u);
    EXPECT_TRUE(view.undo.empty());
    EXPECT_TRUE(tool.Replace(false));  // replaces the selected match, then finds the first
    EXPECT_EQ(view.Story(0)->GetText(), L"red green blue");
    EXPECT_EQ(view.SelectedFrom(), 0u);
    ASSERT_EQ(view.undo.size(), 1u);
    EXPECT_EQ(view.undo[0]->GetDescription(), L"Replace");

    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(1));
    ASSERT_TRUE(tool.SetFindText(L"e", false));
    ASSERT_TRUE(tool.SetReplaceText(L"", &bold));
    EXPECT_EQ(tool.ReplaceAll(), 4);
    EXPECT_EQ(view.Story(0)->GetText(), L"red green blue");
    for (size_t at : {1u, 6u, 7u, 13u})
        EXPECT_NE(view.Story(0)->GetGlyphAtts(at)->Get(Story::GlyphAttNo::kBold), nullptr) << at;
    EXPECT_EQ(view.Story(0)->GetGlyphAtts(0)->Get(Story::GlyphAttNo::kBold), nullptr);

    // Searching by the format alone finds each bold run.
    tool.SetFindFormat(&bold, nullptr);
    ASSERT_TRUE(tool.SetFindText(L"", false));
    const std::vector<FindMatch> runs = tool.SelectAll();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[1].from, 6u);
    EXPECT_EQ(runs[1].to, 8u);
}

// Linked text and text whose font this machine lacks are found by those
// conditions alone or together with text and format.
TEST(FindReplaceToolTest, HyperlinkAndMissingFontConditionsNarrowWhatIsFound)
{
    View view({L"see the link and the odd font here"});
    Story::CStory& story = *view.Story(0);
    const size_t link = story.GetText().find(L"link"), odd = story.GetText().find(L"odd font");
    Story::CGlyphAttsDelta linked;
    linked.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://example.org/"));
    story.ApplyDelta(link, link + 4, linked);
    Story::CGlyphAttsDelta unlinked;  // a link attribute that links nowhere is no link
    unlinked.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt());
    story.ApplyDelta(0, 3, unlinked);
    Story::CGlyphAttsDelta missing;
    missing.Add(Story::GlyphAttNo::kFontName, CVariant(L"No Such Font Family Anywhere"));
    story.ApplyDelta(odd, odd + 8, missing);

    Tool tool(view);
    struct Case {
        const wchar_t* text;
        int conditions;
        std::vector<std::pair<size_t, size_t>> found;
    };
    const Case cases[] = {
        {L"", FindReplaceTool::kHyperlinkCondition, {{link, link + 4}}},
        {L"", FindReplaceTool::kMissingFontCondition, {{odd, odd + 8}}},
        {L"", FindReplaceTool::kHyperlinkCondition | FindReplaceTool::kMissingFontCondition, {}},
        {L"o", FindReplaceTool::kMissingFontCondition, {{odd, odd + 1}, {odd + 5, odd + 6}}},
        {L"n", FindReplaceTool::kHyperlinkCondition, {{link + 2, link + 3}}},
        {L"n", 0, {{link + 2, link + 3}, {story.GetText().find(L"nd"), story.GetText().find(L"nd") + 1},
                   {odd + 6, odd + 7}}},
    };
    for (const Case& c : cases) {
        tool.SetFindFormat(nullptr, nullptr, c.conditions);
        ASSERT_TRUE(tool.SetFindText(c.text, false));
        std::vector<std::pair<size_t, size_t>> found;
        for (const FindMatch& match : tool.SelectAll())
            found.emplace_back(match.from, match.to);
        EXPECT_EQ(found, c.found) << "\"" << std::wstring(c.text).size() << "\" " << c.conditions;
    }
    // In the pattern language the conditions hold for the whole match.
    tool.SetFindFormat(nullptr, nullptr, FindReplaceTool::kHyperlinkCondition);
    ASSERT_TRUE(tool.SetFindText(L"l.n", true));
    ASSERT_EQ(tool.SelectAll().size(), 1u);
    ASSERT_TRUE(tool.SetFindText(L"e l", true));
    EXPECT_TRUE(tool.SelectAll().empty()) << "the space before the link is not linked";
}

TEST(FindReplaceToolTest, TurningBackCollapsesAMatchAndCommandsNeedARun)
{
    View view({L"cat cat cat"});
    Tool tool(view);
    EXPECT_TRUE(tool.OnFindCommand(FindReplaceTool::kFindNextCommand));  // no run: nothing happens
    EXPECT_EQ(view.Selected(), L"");
    ASSERT_TRUE(tool.SetFindText(L"cat", false));
    ASSERT_TRUE(tool.FindFromDialog(false, false));
    ASSERT_TRUE(tool.FindFromDialog(false, false));
    EXPECT_EQ(view.SelectedFrom(), 4u);
    EXPECT_TRUE(tool.FindFromDialog(false, true));  // collapses to 4, then finds the one before
    EXPECT_EQ(view.SelectedFrom(), 0u);
    EXPECT_EQ(view.Selected(), L"cat");

    EXPECT_TRUE(tool.OnFindCommand(FindReplaceTool::kFindNextCommand));
    EXPECT_FALSE(tool.IsBackward());
    EXPECT_EQ(view.Selected(), L"cat");

    // A straight apostrophe finds a typographic one in plain text too.
    View quotes({L"it\u2019s"});
    Tool plain(quotes);
    ASSERT_TRUE(plain.SetFindText(L"it's", false));
    EXPECT_TRUE(plain.FindFromDialog(true, false));
    EXPECT_EQ(quotes.Selected(), L"it\u2019s");
}

TEST(FindReplaceToolTest, BadFindTextIsReportedAndEmptyDocumentsSaySo)
{
    View view(std::initializer_list<const wchar_t*>{});
    Tool tool(view);
    tool.SetRangeMode(FindReplaceTool::kAllStories);
    EXPECT_FALSE(tool.SetFindText(L"[a", true));
    ASSERT_EQ(view.heard.size(), 1u);
    EXPECT_NE(view.heard[0].find(L"not ended with ]"), std::wstring::npos);
    EXPECT_FALSE(tool.SetReplaceText(L"^U+0"));
    ASSERT_TRUE(tool.SetFindText(L"a", false));
    view.selection.reset();
    bool found = true;
    EXPECT_FALSE(tool.FindNext(true, found));
    EXPECT_FALSE(found);
    EXPECT_EQ(view.heard.back(), FindReplaceTool::kNoStories);
}
