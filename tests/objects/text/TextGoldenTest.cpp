// What the text-holding kinds draw, against golden pictures.
#include "TextObjectTestSupport.h"

#include "objects/WrapStyles.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/text/ArtTextObject.h"
#include "objects/text/CalendarObject.h"
#include "objects/text/Frame.h"
#include "objects/text/PathTextObject.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/geometry/O2DLtScale.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "support/TestData.h"
#include "support/golden/GoldenImage.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

constexpr double kUnitsPerPixel = 500;

void Draw(CRenderContext& rc, DrawObject& object)
{
    rc.PushWorldTransform(object.GetLocalTransform());
    EXPECT_EQ(object.Render(rc), 0);
    rc.PopWorldTransform();
}

void SetSize(Story::CStory& story, int hundredths)
{
    Story::CGlyphAttsDelta delta;
    delta.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(hundredths)));
    story.ApplyDelta(0, story.GetLength(), delta);
}

} // namespace

TEST(TextGolden, TwoColumnsChainedToASecondFrameAroundAPicture)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    auto first = MakeFrame(CRect(5000, 5000, 205000, 125000), Filler(260), 2);
    first->SetColumnGap(10000);
    first->SetPenFill(CFillSolid(CRGBColour(MakeRGB(40, 40, 120))));
    first->SetLineStyle(CLineStyleSolid(500));
    SetSize(*first->GetStory(0), 900);
    Frame second;
    second.InitialiseInRect(CRect(5000, 140000, 205000, 215000));
    second.SetBrushFill(CFillSolid(CRGBColour(MakeRGB(235, 240, 250))));
    ASSERT_TRUE(first->LinkTo(&second));

    Kernel::CPtr<MetafileResource> resource(new MetafileResource);
    ASSERT_TRUE(resource->LinkFile(vt::test::TestDataDir() / "pictures" / "rect.wmf"));
    MetaFileObject picture(resource.get());
    picture.InitialiseInRect(CRect(70000, 35000, 140000, 85000));
    picture.SetWrapSettings(CRect(2000, 2000, 2000, 2000), Story::WRAP_SQUARE, Story::WRAP_SIDE_ALL);
    picture.UpdateWrapOutline();
    ASSERT_TRUE(first->AddWrapShapeFor(picture));

    auto rc = vt::test::MakeWhiteRC(420, 440, kUnitsPerPixel);
    Draw(*rc, *first);
    Draw(*rc, second);
    Draw(*rc, picture);
    EXPECT_TRUE(second.HasText()) << "the text runs on into the second frame";
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "text", "frames_two_columns_chained_wrap", vt::test::kGoldenTolerance));
}

TEST(TextGolden, ArtTextStretchedAndOnAPath)
{
    RegisterTextObjectTestClasses();
    TestStoryRoot root;
    ArtTextObject art;
    art.InitialiseInRect(CRect(10000, 8000, 10000, 8000));
    art.CreateStory(nullptr);
    art.SetText(L"Stretched");
    SetSize(*art.GetStory(0), 1800);
    art.ComposeText();
    art.ApplyScale(O2DLtScale(2, 1));
    ASSERT_DOUBLE_EQ(art.GetScale().GetScaleX(), 2);

    O2DPolyCurve arc;
    O2DCurve& c = arc.AddNew();
    c.StartCurve(CPoint(10000, 150000));
    c.AddCubic(CPoint(60000, 60000), CPoint(150000, 60000), CPoint(200000, 150000));
    PathTextObject onPath(arc);
    PathTextCurve* curve = onPath.GetOrCreateCurve(0);
    ASSERT_NE(curve, nullptr);
    curve->GetStory()->SetText(L"Text that follows a curve");
    SetSize(*curve->GetStory(), 1600);
    curve->SetStart(0.05);

    auto rc = vt::test::MakeWhiteRC(420, 320, kUnitsPerPixel);
    Draw(*rc, art);
    Draw(*rc, onPath);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "text", "art_text_stretched_and_on_path", vt::test::kGoldenTolerance));
}

TEST(TextGolden, ACalendarMonth)
{
    RegisterTextObjectTestClasses();
    CalendarObject calendar;
    calendar.InitialiseInRect(CRect(5000, 5000, 205000, 155000));
    calendar.SetYearMonth(2024, 1);
    calendar.SetDayLength(1);
    CalendarData style;
    style.monthColour = std::make_unique<CRGBColour>(MakeRGB(160, 20, 20));
    style.lineColour = std::make_unique<CRGBColour>(MakeRGB(90, 90, 90));
    calendar.ApplyCalendarData(style);
    calendar.SetLineStyle(CLineStyleSolid(400));
    auto rc = vt::test::MakeWhiteRC(420, 320, kUnitsPerPixel);
    Draw(*rc, calendar);
    EXPECT_TRUE(vt::test::MatchesGolden(*rc, "text", "calendar_month", vt::test::kGoldenTolerance));
}
