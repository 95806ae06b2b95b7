#include "platform/story/CGlyphField.h"
#include "platform/story/CStory.h"
#include "visitors/CParagraphLineVisitor.h"
#include "visitors/RangeIndexFinder.h"

#include <gtest/gtest.h>

namespace {

class TextDateField : public Story::CGlyphField {
public:
    std::wstring Expand() const override { return L"17 December"; }
};

// "ab<field>c\nd\te f" with the field at offset 2.
Kernel::CPtr<Story::CStory> Sample()
{
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"abc\nd\te f");
    EXPECT_TRUE(story->InsertPlaceHolder(2, new TextDateField));
    return story;
}

} // namespace

TEST(RangeIndexFinder, CountsCharactersOnly)
{
    auto story = Sample(); // a b [field] c \n d \t e ' ' f
    struct Case {
        int start, length;
        bool found;
        size_t from, to;
    } const cases[] = {
        {0, 1, true, 0, 0},
        {2, 1, true, 3, 3},  // the field is not counted
        {2, 2, true, 3, 5},  // nor the paragraph end
        {1, 0, true, 1, 1},  // no length: ends on the start character
        {3, 3, true, 5, 7},
        {8, 1, false, 99, 99}, // past the last character
    };
    for (const Case& c : cases) {
        RangeIndexFinder finder;
        size_t start = 99, end = 99;
        EXPECT_EQ(finder.Find(*story, 0, story->GetLength(), c.start, c.length), c.found) << c.start;
        if (c.found)
            finder.GetRange(start, end);
        EXPECT_EQ(start, c.from) << c.start;
        EXPECT_EQ(end, c.to) << c.start;
    }
}

TEST(CParagraphLineVisitor, PreviewsAParagraphWithinItsLength)
{
    auto story = Sample();
    CParagraphLineVisitor line;
    EXPECT_TRUE(line.Run(*story, 0, 100));
    EXPECT_EQ(line.GetText(), L"ab17 Decemberc");
    EXPECT_TRUE(line.Run(*story, 0, 6));
    EXPECT_EQ(line.GetText(), L"ab17 D");
    EXPECT_TRUE(line.Run(*story, 1, 3));
    EXPECT_EQ(line.GetText(), L"d\u00BBe");
    EXPECT_FALSE(line.Run(*story, 5, 10));
}
