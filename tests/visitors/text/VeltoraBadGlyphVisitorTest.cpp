#include "TextSite.h"
#include "objects/text/TextStoryView.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CBadGlyphMarker.h"
#include "platform/story/BadGlyphMarksSupport.h"
#include "platform/story/CStory.h"
#include "visitors/text/VeltoraBadGlyphVisitor.h"

#include <gtest/gtest.h>

#include <string>

using namespace vt::test;

namespace {

void Mark(Story::CStory* story, size_t from, size_t to, int value = 1)
{
    Story::CGlyphAttsDelta mark;
    mark.Add(Story::GlyphAttNo::kBadGlyph, CVariant(value));
    ASSERT_TRUE(story->ApplyDelta(from, to, mark));
}

} // namespace

// The mark is an integer attribute that the resolved attributes read; any
// value but 0 marks.
TEST(VeltoraBadGlyphVisitor, MarkIsReadFromTheGlyphAttributes)
{
    TextSite site;
    Story::CStory* story = site.text.at(L"in a group")->GetStory(0);
    Mark(story, 1, 3);
    Mark(story, 4, 5, 7);
    EXPECT_EQ(story_test::BadGlyphMarks(*story), ".11.1");
    Mark(story, 4, 5, 0);
    EXPECT_EQ(story_test::BadGlyphMarks(*story), ".11..");
}

// The document walk clears the mark from the stories it reaches, joins the
// runs the mark split, and leaves unmarked stories as they were; the text of
// a 3-D object, which the walk does not enter, keeps its mark.
TEST(VeltoraBadGlyphVisitor, ClearsTheMarkFromTheStoriesOfTheWalk)
{
    TextSite site;
    const wchar_t* marked[] = {L"on the master", L"in a group", L"art text", L"in a 3-D object"};
    for (const wchar_t* label : marked)
        Mark(site.text.at(label)->GetStory(0), 1, 3);
    Story::CStory* plain = site.text.at(L"on the pasteboard")->GetStory(0);

    VeltoraBadGlyphVisitor visitor;
    EXPECT_EQ(visitor.VisitDocument(&site.doc), WALK_CONTINUE);

    struct Case {
        const wchar_t* label;
        const char* marks;
        size_t runs;
    } cases[] = {
        {L"on the master", ".....", 1},
        {L"in a group", ".....", 1},
        {L"art text", "...", 1},
        {L"in a 3-D object", ".11..", 3},
    };
    for (const Case& c : cases) {
        const Story::CStory* story = site.text.at(c.label)->GetStory(0);
        EXPECT_EQ(story_test::BadGlyphMarks(*story), c.marks) << std::wstring(c.label);
        EXPECT_EQ(story->GetGlyphRuns().size(), c.runs) << std::wstring(c.label);
    }
    EXPECT_EQ(plain->GetGlyphAtts(0)->Get(Story::GlyphAttNo::kBadGlyph), nullptr);
}

// The paste calls it on the pasted story alone, here marked by the engine
// where no font has a character; an empty story's mark, which new text
// would take, goes too.
TEST(VeltoraBadGlyphVisitor, ClearsOneStoryHandedToIt)
{
    TextSite site;
    TextObject* pasted = site.text.at(L"in a group");
    TextObject* other = site.text.at(L"on the master");
    ASSERT_TRUE(pasted->GetStory(0)->InsertText(2, std::wstring(1, wchar_t(0x10FFFD))));
    ASSERT_EQ(Story::CBadGlyphMarker::Mark(*pasted->GetStory(0)), 1u);
    ASSERT_EQ(story_test::BadGlyphMarks(*pasted->GetStory(0)), "..1...");
    Mark(other->GetStory(0), 0, 5);

    VeltoraBadGlyphVisitor visitor;
    EXPECT_EQ(visitor.VisitFoundStory(TextStoryView::Of(pasted->GetStory(0))), WALK_CONTINUE);
    EXPECT_EQ(story_test::BadGlyphMarks(*pasted->GetStory(0)), "......");
    EXPECT_EQ(story_test::BadGlyphMarks(*other->GetStory(0)), "11111");

    Story::CStory* empty = other->GetStory(0);
    empty->DeleteText(0, empty->GetLength());
    ASSERT_EQ(empty->GetLength(), 0u);
    Mark(empty, 0, 0);
    visitor.VisitFoundStory(TextStoryView::Of(other->GetStory(0)));
    empty->InsertText(0, L"new");
    EXPECT_EQ(story_test::BadGlyphMarks(*empty), "...");
}
