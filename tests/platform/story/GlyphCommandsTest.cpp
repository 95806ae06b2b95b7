// The commands that put an object glyph in place of a range and that
// replace several ranges at once.
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdInsertGlyphs.h"
#include "platform/story/CCmdReplaceTextMulti.h"
#include "platform/story/CStory.h"

#include <gtest/gtest.h>

using namespace Story;

namespace {

class Mark : public CGlyphPlaceHolder {
public:
    double GetWidth() const override { return 0; }
    double GetAscent() const override { return 0; }
};

int Bold(const CStory& story, size_t at)
{
    const CVariant* value = story.GetGlyphAtts(at)->Get(GlyphAttNo::kBold);
    return value ? value->ToInt() : 0;
}

} // namespace

TEST(GlyphCommands, AGlyphReplacesARangeWithItsFormattingAndUndoBringsItBack)
{
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"ab\uFFFCcd");
    Kernel::CPtr<Mark> inner(new Mark);
    story->DeleteText(2, 3);
    story->InsertPlaceHolder(2, inner.get());
    CGlyphAttsDelta bold;
    bold.Add(GlyphAttNo::kBold, CVariant(1));
    story->ApplyDelta(1, 3, bold);
    Kernel::CPtr<CSelection> selection(new CSelection(story.get()));
    Kernel::CPtr<Mark> glyph(new Mark);
    Kernel::CPtr<CCmdInsertGlyphs> command(new CCmdInsertGlyphs(story.get(), selection.get(), 1, 4, glyph.get()));
    command->SetIsSelectNewText(true);
    ASSERT_TRUE(command->Do());
    EXPECT_EQ(story->GetText(), L"a\uFFFCd");
    EXPECT_EQ(story->GetPlaceHolder(1), glyph.get());
    EXPECT_EQ(Bold(*story, 1), 1);
    EXPECT_EQ(Bold(*story, 2), 0);
    EXPECT_EQ(selection->GetRanges().back().from, 1u);
    EXPECT_EQ(selection->GetRanges().back().to, 2u);
    ASSERT_TRUE(command->Undo());
    EXPECT_EQ(story->GetText(), L"ab\uFFFCcd");
    EXPECT_EQ(story->GetPlaceHolder(2), inner.get());
    EXPECT_EQ(Bold(*story, 3), 0);
    ASSERT_TRUE(command->Redo());
    EXPECT_EQ(story->GetPlaceHolder(1), glyph.get());

    // Past the end it fails and changes nothing.
    Kernel::CPtr<CCmdInsertGlyphs> late(new CCmdInsertGlyphs(story.get(), nullptr, 9, 9, new Mark));
    EXPECT_FALSE(late->Do());
    EXPECT_EQ(story->GetText(), L"a\uFFFCd");
}

TEST(GlyphCommands, SeveralRangesAreReplacedInAnyOrderOfAddingButNeverOverlapping)
{
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"x1y22z");
    Kernel::CPtr<CSelection> selection(new CSelection(story.get()));
    Kernel::CPtr<CCmdReplaceTextMulti> command(new CCmdReplaceTextMulti(story.get(), selection.get()));
    EXPECT_TRUE(command->Add(3, 5, L"two"));
    EXPECT_TRUE(command->Add(1, 2, L""));
    EXPECT_FALSE(command->Add(4, 6, L"overlap"));
    EXPECT_EQ(command->GetCount(), 2u);
    command->SetIsSelectNewText(true);
    ASSERT_TRUE(command->Do());
    EXPECT_EQ(story->GetText(), L"xytwoz");
    EXPECT_EQ(selection->GetRanges().back().from, 1u);
    EXPECT_EQ(selection->GetRanges().back().to, 5u);
    ASSERT_TRUE(command->Undo());
    EXPECT_EQ(story->GetText(), L"x1y22z");
    ASSERT_TRUE(command->Redo());
    EXPECT_EQ(story->GetText(), L"xytwoz");
}
