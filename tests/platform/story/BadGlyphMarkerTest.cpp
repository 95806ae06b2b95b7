#include "ComposeSupport.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CBadGlyphMarker.h"
#include "platform/story/BadGlyphMarksSupport.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

#include <string>

using namespace story_test;

namespace {

// A private-use character of the last plane: no font has it.
constexpr wchar_t kNone = wchar_t(0x10FFFD);
} // namespace

// Only characters that no font shows are marked, in the range asked for;
// tabs and paragraph ends never are.
TEST(CBadGlyphMarker, MarksWhatNoFontShowsInTheRange)
{
    const std::wstring text = std::wstring(L"a") + kNone + kNone + L"\tb\r" + kNone + L"c";
    struct Case {
        size_t from, to;
        size_t count;
        const char* marks;
    } cases[] = {
        {0, 100, 3, ".11...1."},
        {2, 7, 2, "..1...1."},
        {3, 6, 0, "........"},
    };
    for (const Case& c : cases) {
        Flow flow(text);
        EXPECT_EQ(Story::CBadGlyphMarker::Mark(*flow.story, c.from, c.to), c.count) << c.from;
        EXPECT_EQ(BadGlyphMarks(*flow.story), c.marks) << c.from;
    }
}

// A story in no root has no fonts to ask, and is left as it is.
TEST(CBadGlyphMarker, StoryOutsideARootIsLeft)
{
    Story::CFactory factory;
    Kernel::CPtr<Story::CStory> story = factory.NewStory();
    story->SetText(std::wstring(L"x") + kNone);
    EXPECT_EQ(Story::CBadGlyphMarker::Mark(*story), 0u);
    EXPECT_EQ(story->GetGlyphAtts(1)->Get(Story::GlyphAttNo::kBadGlyph), nullptr);
}
