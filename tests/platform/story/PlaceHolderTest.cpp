#include "ComposeSupport.h"

#include "platform/story/CCmdDeleteText.h"
#include "platform/story/CGlyphField.h"
#include "platform/story/CVisitorDraw.h"
#include "support/golden/GoldenImage.h"

using namespace Story;
using namespace story_test;

namespace {

class Box : public CGlyphPlaceHolder {
public:
    Box(double w, double a) : width(w), ascent(a) {}
    double GetWidth() const override { return width; }
    double GetAscent() const override { return ascent; }
    void OnPlaced(const CColumn&, double x, double baseline) override
    {
        placedX = x;
        placedBaseline = baseline;
    }
    void Draw(OrvelGDI::CRenderContext&, double, double) const override { ++draws; }
    double width;
    double ascent;
    double placedX = -1;
    double placedBaseline = -1;
    mutable int draws = 0;
};

} // namespace

TEST(PlaceHolders, TakeTheirRoomOnTheLineAndFollowEdits)
{
    Flow flow(L"before after");
    Kernel::CPtr<Box> box(new Box(30, 40));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(7, box.get()));
    EXPECT_EQ(flow.story->GetText()[7], CGlyphPlaceHolder::kCharacter);
    flow.Compose();
    const CLine& line = flow.Lines()[0];
    EXPECT_NEAR(line.charRight[7] - line.charLeft[7], 30, 1e-9);
    EXPECT_GE(line.ascent, 40);
    EXPECT_NEAR(box->placedX, line.charLeft[7], 1e-9);
    EXPECT_NEAR(box->placedBaseline, line.baseline, 1e-9);

    // A new size shows once the host invalidates the layout.
    box->width = 50;
    flow.layout->Invalidate();
    flow.Compose();
    EXPECT_NEAR(flow.Lines()[0].charRight[7] - flow.Lines()[0].charLeft[7], 50, 1e-9);

    auto rc = vt::test::MakeWhiteRC(100, 50, 2);
    CVisitorDraw draw(*rc);
    draw.Walk(*flow.layout);
    EXPECT_EQ(box->draws, 1);

    // Text before it moves it; deleting it and undoing puts the same object back.
    flow.story->InsertText(0, L">> ");
    EXPECT_EQ(flow.story->GetPlaceHolder(10), box.get());
    EXPECT_EQ(flow.story->GetPlaceHolder(7), nullptr);
    Kernel::CPtr<CCmd> del(new CCmdDeleteText(flow.story.get(), nullptr, 9, 11));
    ASSERT_TRUE(del->Do());
    EXPECT_TRUE(flow.story->GetPlaceHolders().empty());
    ASSERT_TRUE(del->Undo());
    EXPECT_EQ(flow.story->GetPlaceHolder(10), box.get());
    EXPECT_FALSE(flow.story->InsertPlaceHolder(999, box.get()));
}

TEST(PlaceHolders, FieldsShowTheirTextInTheirCharactersFont)
{
    class Field : public CGlyphField {
    public:
        std::wstring Expand() const override { return shown; }
        std::wstring shown = L"12";
    };
    Flow flow(L"page  of 3");
    Kernel::CPtr<Field> field(new Field);
    ASSERT_TRUE(flow.story->InsertPlaceHolder(5, field.get()));
    flow.Compose();
    const CLine& line = flow.Lines()[0];
    const double two = line.charRight[5] - line.charLeft[5];
    EXPECT_GT(two, 0);
    // Digits of DejaVu Sans are all as wide: "12" is as wide as the "3" twice.
    const size_t three = flow.story->GetLength() - 1 - line.start;
    EXPECT_NEAR(two, 2 * (line.charRight[three] - line.charLeft[three]), 1e-6);
    bool drawnAsGlyphs = false;
    for (const CLineRun& run : line.runs)
        drawnAsGlyphs = drawnAsGlyphs || (run.object == field && run.glyphs.size() == 2);
    EXPECT_TRUE(drawnAsGlyphs);

    field->shown = L"1234";
    flow.layout->Invalidate();
    flow.Compose();
    EXPECT_NEAR(flow.Lines()[0].charRight[5] - flow.Lines()[0].charLeft[5], 2 * two, 1e-6);
}
