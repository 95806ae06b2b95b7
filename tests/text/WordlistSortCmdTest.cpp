#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/WordlistSortCmd.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

namespace {

std::wstring Sorted(const std::wstring& text, int flags, const std::wstring& order = {}, size_t from = 0,
                    size_t to = 0)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(text);
    Kernel::CPtr<WordlistSortCmd> sort(new WordlistSortCmd(story.get(), nullptr, from, to, flags, order));
    EXPECT_TRUE(sort->Do());
    return story->GetText();
}

} // namespace

TEST(WordlistSort, OrdersParagraphsByTheOptions)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale::getEnglish(), status);
    using W = WordlistSortCmd;
    struct Case {
        const wchar_t* text;
        int flags;
        const wchar_t* order;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {L"10\n9\n100", W::kAscending | W::kNumbers, L"", L"9\n10\n100"},
        {L"10\n9\n100", W::kAscending, L"", L"10\n100\n9"},  // numbers as text
        {L"pear\nApple\nfig", W::kAscending | W::kIgnoreCase, L"", L"Apple\nfig\npear"},
        {L"pear\nApple\nfig", W::kIgnoreCase, L"", L"pear\nfig\nApple"},  // descending
        {L"Zoe\nbob\nAnn\nMax", W::kAscending | W::kIgnoreCase, L" max , zoe,Kim ", L"Max\nZoe\nAnn\nbob"},
        {L"b\na\n", W::kAscending, L"", L"\na\nb"},  // an empty last paragraph takes part too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.text, c.text + wcslen(c.text)));
        EXPECT_EQ(Sorted(c.text, c.flags, c.order), c.expected);
    }
    // Only the paragraphs of the range move.
    EXPECT_EQ(Sorted(L"z\nc\nb\na", W::kAscending, L"", 2, 5), L"z\nb\nc\na");
    EXPECT_TRUE(W::IsNumber(L" 12.5 "));
    EXPECT_FALSE(W::IsNumber(L"1.2.3"));
    EXPECT_FALSE(W::IsNumber(L""));
}

TEST(WordlistSort, ParagraphsTakeTheirFormattingAlongAndUndoPutsAllBack)
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"cherry\nbanana\napple");
    Story::CGlyphAttsDelta large;
    large.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(2400)));
    ASSERT_TRUE(story->ApplyDelta(7, 13, large));  // "banana"
    const auto before = story->GetAttsState();
    const auto isLarge = [&](size_t pos) {
        const CVariant* v = story->GetGlyphAtts(pos)->Get(Story::GlyphAttNo::kSize);
        return v && v->ToInt() == 2400;
    };
    ASSERT_TRUE(isLarge(7));
    Kernel::CPtr<WordlistSortCmd> sort(new WordlistSortCmd(story.get(), nullptr, 0, 0, WordlistSortCmd::kAscending));
    ASSERT_TRUE(sort->Do());
    EXPECT_EQ(story->GetText(), L"apple\nbanana\ncherry");
    EXPECT_EQ(sort->GetFormerIndices(), (std::vector<size_t>{2, 1, 0}));
    EXPECT_FALSE(isLarge(0));
    EXPECT_TRUE(isLarge(6));
    EXPECT_TRUE(isLarge(11));
    EXPECT_FALSE(isLarge(13));

    ASSERT_TRUE(sort->Undo());
    EXPECT_EQ(story->GetText(), L"cherry\nbanana\napple");
    EXPECT_TRUE(isLarge(7));
    EXPECT_FALSE(isLarge(0));
    EXPECT_EQ(story->GetAttsState().runs.size(), before.runs.size());
    ASSERT_TRUE(sort->Redo());
    EXPECT_EQ(story->GetText(), L"apple\nbanana\ncherry");
}
