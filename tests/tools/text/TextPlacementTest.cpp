// Making artistic and path text on a real document, each as one undo step.
#include "../../commands/SameSaved.h"

#include "objects/text/ArtTextObject.h"
#include "objects/text/PathTextObject.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "tools/text/TextPlacement.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct TextScene {
    TextScene() { RegisterTextObjectClasses(); }
    Layer* Top() { return d.PageSpread(0)->GetTopLayer(); }
    CmdDoc d{1};
};

} // namespace

TEST(TextPlacement, TextAlongAnOutlineReplacesItOrSitsBesideIt)
{
    TextScene s;
    QuickShape* shape = s.d.AddShape(0, CRect(10000, 10000, 60000, 40000));
    const std::string before = s.d.Saved();

    const CPoint start(60000, 25000);
    PathTextObject* text = TextPlacement::MakePathText(&s.d.doc, s.Top(), shape, &start, 24000, false);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetParent(), s.Top());
    EXPECT_EQ(shape->GetParent(), nullptr) << "the outline is replaced";
    ASSERT_TRUE(text->GetPath());
    EXPECT_EQ(text->GetSpreadBounds().Normalized().TopLeft(), CPoint(10000, 10000)) << "on the outline, not its line";
    EXPECT_EQ(s.d.Stack().GetSize(), 1);
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(shape->GetParent(), s.Top());
    EXPECT_TRUE(vt::test::SameSaved(s.d.Saved(), before));

    // With Ctrl the outline stays.
    PathTextObject* beside = TextPlacement::MakePathText(&s.d.doc, s.Top(), shape, nullptr, 0, true);
    ASSERT_TRUE(beside);
    EXPECT_EQ(shape->GetParent(), s.Top());
}

TEST(TextPlacement, LinesAndStrokesBecomePathText)
{
    TextScene s;
    EXPECT_EQ(TextPlacement::MakeLinePathText(&s.d.doc, s.Top(), {5000, 5000}, {5000, 5000}), nullptr);
    PathTextObject* line = TextPlacement::MakeLinePathText(&s.d.doc, s.Top(), {50000, 20000}, {10000, 30000});
    ASSERT_TRUE(line);
    ASSERT_TRUE(line->GetPath());
    EXPECT_EQ(line->GetPath()->GetBBox().TopLeft(), CPoint(0, 0)) << "the path starts at the origin";
    EXPECT_EQ(line->GetSpreadBounds().Normalized().left, 10000);

    // A stroke ending 500 units from its start closes; one ending further does not.
    const std::vector<CPoint> loop = {{0, 0}, {20000, 0}, {20000, 20000}, {500, -400}};
    PathTextObject* closed = TextPlacement::MakeStrokePathText(&s.d.doc, s.Top(), loop, 600);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->GetPath()->GetAt(0).IsClosed());
    PathTextObject* open = TextPlacement::MakeStrokePathText(&s.d.doc, s.Top(), loop, 400);
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->GetPath()->GetAt(0).IsClosed());
    EXPECT_EQ(TextPlacement::MakeStrokePathText(&s.d.doc, s.Top(), {{7, 7}, {7, 7}}, 600), nullptr);

    EXPECT_EQ(s.d.Stack().GetSize(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(line->GetParent(), nullptr);
}

TEST(TextPlacement, ArtisticTextTakesTheRectangleAndTheDragsSize)
{
    TextScene s;
    EXPECT_EQ(TextPlacement::PointSizeOfDrag(CRect(0, 30000, 80000, 6000), false), 24000);
    EXPECT_EQ(TextPlacement::PointSizeOfDrag(CRect(0, 0, 0, 0), true), 0);

    ArtTextObject* text = TextPlacement::MakeArtText(&s.d.doc, s.Top(), CRect(20000, 30000, 100000, 54000), 24000);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetParent(), s.Top());
    EXPECT_EQ(text->GetTransform().Applied(CPoint(0, 0)), CPoint(20000, 30000));
    ASSERT_TRUE(s.d.Stack().Undo());
    EXPECT_EQ(text->GetParent(), nullptr);
}
