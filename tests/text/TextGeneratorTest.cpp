#include "text/TextGenerator.h"

#include <gtest/gtest.h>

TEST(TextGeneratorTest, ChunksComeInOrderAndGoRoundAfterTheEnd)
{
    TextGenerator generator(L"One two. Three four.\r\nFive six? Seven.\r\n");
    EXPECT_EQ(generator.GetSource(), L"One two. Three four.\nFive six? Seven.\n");
    EXPECT_EQ(generator.GetSentence(), L"One two. ");
    generator.NextSentence();
    EXPECT_EQ(generator.GetSentence(), L"Three four.\n");
    EXPECT_EQ(generator.GetWord(), L"Three ");
    generator.NextWord();
    EXPECT_EQ(generator.GetLine(), L"four.\n");
    generator.NextLine();
    EXPECT_EQ(generator.GetLine(), L"Five six? Seven.\n");
    generator.NextSentence();
    EXPECT_EQ(generator.GetSentence(), L"Seven.\n");
    generator.NextLine();
    EXPECT_EQ(generator.GetPosition(), 0u);  // after the last paragraph: the first again
    generator.SetPosition(40);
    EXPECT_EQ(generator.GetPosition(), 0u);
}

TEST(TextGeneratorTest, EveryGeneratorStartsAtAParagraphAndKnowsItsOwnText)
{
    for (int i = 0; i < 20; ++i) {
        TextGenerator generator;
        const size_t at = generator.GetPosition();
        EXPECT_TRUE(at == 0 || generator.GetSource()[at - 1] == L'\n') << at;
    }
    TextGenerator generator;
    generator.SetPosition(0);
    const std::wstring line = generator.GetLine();
    EXPECT_TRUE(generator.IsPlaceholderText(L"  " + line + L"  "));
    EXPECT_TRUE(generator.IsPlaceholderText(L"Lorem ipsum and then words of mine"));
    EXPECT_FALSE(generator.IsPlaceholderText(L"Veltora"));
    EXPECT_FALSE(generator.IsPlaceholderText(L"Lorem Veltora"));
    EXPECT_FALSE(generator.IsPlaceholderText(L"   "));
    size_t paragraphs = 0;
    for (wchar_t c : generator.GetSource())
        paragraphs += c == L'\n';
    EXPECT_EQ(paragraphs, 20u);
    EXPECT_EQ(generator.GetSource().find_first_of(L"!?\""), std::wstring::npos);
}
