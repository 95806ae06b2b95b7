#include "TextSite.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CStory.h"
#include "visitors/text/GlyphAnchorLayoutVisitor.h"

#include <gtest/gtest.h>

#include <string>

using namespace vt::test;

namespace {

// A frame in the site's group, large enough for lines of the default text.
Frame* Sized(TextSite& site, const CRect& box, const std::wstring& text)
{
    Frame* frame = site.AddFrame(site.group, L"sized");
    frame->InitialiseInRect(box);
    frame->SetText(text);
    return frame;
}

} // namespace

// Anchors on the first and the second line of a frame and in artistic text
// are found where they stand: on their line, at the caret of their offset,
// in the order of the columns.
TEST(GlyphAnchorLayoutVisitor, PlacesEachAnchorOnItsLine)
{
    TextSite site;
    Frame* frame = Sized(site, CRect(0, 0, 400000, 300000), L"one\ntwo");
    Story::CStory* story = frame->GetStory(0);
    ASSERT_TRUE(story->InsertPlaceHolder(1, new Story::CGlyphAnchor(L"first")));
    ASSERT_TRUE(story->InsertPlaceHolder(6, new Story::CGlyphAnchor(L"second")));
    ASSERT_TRUE(site.text.at(L"art text")->GetStory(0)->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"art")));

    GlyphAnchorLayoutVisitor visitor;
    EXPECT_EQ(visitor.VisitDocument(&site.doc), WALK_CONTINUE);

    std::wstring names;
    const GlyphAnchorLayoutVisitor::Entry* first = nullptr;
    const GlyphAnchorLayoutVisitor::Entry* second = nullptr;
    for (const auto& entry : visitor.GetAnchors()) {
        names += entry.glyph->GetName() + L" ";
        if (entry.glyph->GetName() == L"first")
            first = &entry;
        if (entry.glyph->GetName() == L"second")
            second = &entry;
    }
    EXPECT_EQ(names, L"first second art ");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->object, frame);
    EXPECT_EQ(first->story, story);
    EXPECT_EQ(first->offset, 1u);
    EXPECT_EQ(first->line, 0u);
    EXPECT_EQ(second->line, 1u);

    const Story::CLine& line = first->column->GetLines().at(0);
    EXPECT_DOUBLE_EQ(first->rect.left, line.CaretX(1));
    EXPECT_GT(first->rect.left, line.CaretX(0)) << "after the letter before it";
    EXPECT_DOUBLE_EQ(first->rect.top, line.top);
    EXPECT_DOUBLE_EQ(first->rect.bottom, line.bottom);
    EXPECT_GE(second->rect.top, first->rect.bottom) << "the second line is below the first";
    EXPECT_LT(second->rect.left, first->rect.left) << "at the start of its line";
}

// Text that no column shows gives no place; neither does a document
// without anchors.
TEST(GlyphAnchorLayoutVisitor, OversetAndPlainTextGiveNothing)
{
    TextSite site;
    GlyphAnchorLayoutVisitor none;
    none.VisitDocument(&site.doc);
    EXPECT_TRUE(none.GetAnchors().empty());

    std::wstring text;
    for (int i = 0; i < 400; ++i)
        text += L"line\n";
    Frame* frame = Sized(site, CRect(0, 0, 400000, 300000), text + L"end");
    Story::CStory* story = frame->GetStory(0);
    ASSERT_TRUE(story->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"shown")));
    ASSERT_TRUE(story->InsertPlaceHolder(story->GetLength() - 1, new Story::CGlyphAnchor(L"overset")));
    GlyphAnchorLayoutVisitor visitor;
    visitor.VisitDocument(&site.doc);
    ASSERT_EQ(visitor.GetAnchors().size(), 1u);
    EXPECT_EQ(visitor.GetAnchors()[0].glyph->GetName(), L"shown");
}
