// An object placed in a frame's text is deleted like any other object, and
// undoing the deletion puts it back where it stood in the text.
#include "../../commands/CommandTestDoc.h"

#include "app/startup/StartupRegistrations.h"
#include "commands/objects/DeleteCmd.h"
#include "objects/text/Frame.h"
#include "objects/text/StoryRootScope.h"
#include "platform/story/CStory.h"
#include "text/GlyphObject.h"

#include <gtest/gtest.h>

TEST(InlineObjectDelete, DeletingAnObjectPlacedInTextAndUndoingIt)
{
    RegisterAllClasses();
    vt::test::CmdDoc d(1);
    // Frames made in a document keep their text in the document's root.
    StoryRootScope scope(d.doc.GetStoryRoot());
    Frame* frame = d.AddFrame(0, CRect(0, 0, 200000, 50000), L"abcd");
    Story::CStory& story = *frame->GetStory(0);
    auto shape = std::make_unique<QuickShape>();
    shape->InitialiseInRect(CRect(0, 0, 10000, 10000));
    DrawObject* object = shape.get();
    Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(shape), &d.doc));
    ASSERT_TRUE(story.InsertPlaceHolder(2, glyph.get()));
    const std::wstring withObject = story.GetText();
    size_t at = 0;
    ASSERT_NE(d.doc.GetStoryRoot(), nullptr);
    ASSERT_EQ(story.GetRoot(), d.doc.GetStoryRoot());
    ASSERT_EQ(glyph->FindStory(at), &story);

    Selection one = d.Select({object});
    d.Run(Kernel::CPtr<SelectionCmd>(new DeleteCmd), one);
    EXPECT_EQ(story.GetText(), L"abcd");
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(story.GetText(), withObject);
    EXPECT_EQ(story.GetPlaceHolder(2), glyph.get());
    EXPECT_EQ(glyph->GetObject(), object);
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_EQ(story.GetText(), L"abcd");
}
