#include "platform/story/CFactory.h"
#include "platform/story/CSelection.h"
#include "platform/story/CStory.h"
#include "text/AutoCorrector.h"

#include <gtest/gtest.h>

namespace {

// Types text at the caret as the text tool does: the character goes in, then
// the engine hears of it.
struct Typist {
    Kernel::CPtr<Story::CStory> story{new Story::CStory};
    Kernel::CPtr<Story::CSelection> selection{new Story::CSelection(story.get())};
    std::vector<Kernel::CPtr<Story::CCmd>> steps;
    AutoCorrector corrector{[this](Story::CCmd* step) { steps.emplace_back(step); }, nullptr};

    Typist() { corrector.SetSelection(selection.get()); }
    void Type(const std::wstring& text)
    {
        for (wchar_t c : text) {
            const size_t at = selection->GetCaret();
            story->InsertText(at, std::wstring(1, c));
            selection->SetCaret(at + 1);
            corrector.OnChar(c == L'\r' ? Story::CStory::kParagraphEnd : c);
        }
    }
};

} // namespace

TEST(AutoCorrectTest, RulesApplyAsTheWordsAreTyped)
{
    struct Case {
        const wchar_t* typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"teh cat ", L"The cat "},                          // replaced, then the sentence's first capital
        {L"I said \"hi\" and 'yes' ", L"I said \u201chi\u201d and \u2018yes\u2019 "},
        {L"THe end ", L"The end "},                          // two initial capitals
        {L"See you hELLO ", L"See you Hello "},              // caps lock
        {L"On monday. then ", L"On Monday. Then "},          // weekdays and sentences
        {L"It is e.g. fine ", L"It is e.g. fine "},          // an abbreviation ends no sentence
        {L"Marks (c) here ", L"Marks \u00a9 here "},
        {L"done.next ", L"Done.next "},                      // no space after the stop: no new sentence
        {L"IBM works ", L"IBM works "},                      // all capitals stay
    };
    for (const Case& c : cases) {
        Typist typist;
        typist.Type(c.typed);
        EXPECT_EQ(typist.story->GetText(), c.shown) << c.typed;
        EXPECT_EQ(typist.selection->GetCaret(), typist.story->GetLength()) << c.typed;
    }
}

TEST(AutoCorrectTest, TheCorrectionsOfOneCharacterAreOneUndoStep)
{
    Typist typist;
    typist.Type(L"teh");
    typist.Type(L" ");  // replaced by "the", then capitalised: two corrections, one step
    EXPECT_EQ(typist.story->GetText(), L"The ");
    ASSERT_EQ(typist.steps.size(), 1u);
    ASSERT_TRUE(typist.steps[0]->Undo());
    EXPECT_EQ(typist.story->GetText(), L"teh ");

    // Switched off, a rule does nothing.
    Story::AutoCorrectCfgOptions::Get().smartQuotes = false;
    Typist plain;
    plain.Type(L"A \"b\" ");
    EXPECT_EQ(plain.story->GetText(), L"A \"b\" ");
    Story::AutoCorrectCfgOptions::Get().smartQuotes = true;
}

TEST(AutoCorrectTest, TheReplacementListIsKeptInAFile)
{
    const auto file = std::filesystem::temp_directory_path() / ("vt-autocorrect-" + std::to_string(::getpid()) + ".txt");
    auto& map = Story::AutoCorrectReplacementMap::Get();
    map.Set(L"vtl", L"Veltora");
    ASSERT_TRUE(map.SaveConfiguration(file));
    map.ResetToDefaults();
    std::wstring replacement;
    EXPECT_FALSE(map.Lookup(L"vtl", replacement));
    ASSERT_TRUE(map.LoadConfiguration(file));
    ASSERT_TRUE(map.Lookup(L"vtl", replacement));
    EXPECT_EQ(replacement, L"Veltora");
    EXPECT_TRUE(map.Lookup(L"teh", replacement));
    EXPECT_FALSE(map.LoadConfiguration(file.string() + ".missing"));
    EXPECT_TRUE(map.Lookup(L"vtl", replacement));  // a missing file changes nothing
    std::filesystem::remove(file);
    map.ResetToDefaults();
}
