// The "Auto" font size: the largest size whose text fits the rectangle.
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CRenderContext.h"
#include "support/golden/GoldenImage.h"
#include "tables/AutoFontSizer.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

bool FitsAt(CRenderContext& rc, const O2DDblRect& rect, std::wstring_view text, int points)
{
    const CTextExtent extent = rc.MeasureString(CGDIFont(L"DejaVu Sans", points * 1000.0), text);
    return extent.width < rect.Width() && extent.Height() < rect.Height();
}

} // namespace

TEST(AutoFontSizer, FindsTheLargestSizeThatFitsAndKeepsIt)
{
    auto rc = vt::test::MakeWhiteRC(100, 100, 1000);
    const CGDIFont font(L"DejaVu Sans", 12000);
    struct Case {
        const char* name;
        O2DDblRect rect;
        std::wstring text;
    };
    const Case cases[] = {
        {"a wide field", O2DDblRect(0, 0, 400000, 60000), L"Total"},
        {"a narrow field", O2DDblRect(0, 0, 40000, 60000), L"A longer line of text"},
        {"a low field", O2DDblRect(0, 0, 400000, 9000), L"x"},
    };
    for (const Case& c : cases) {
        AutoFontSizer sizer;
        const int size = sizer.GetFontSize(*rc, c.rect, font, c.text);
        ASSERT_GE(size, 1) << c.name;
        EXPECT_TRUE(FitsAt(*rc, c.rect, c.text, size)) << c.name << " at " << size;
        EXPECT_FALSE(FitsAt(*rc, c.rect, c.text, size + 1)) << c.name << " at " << size + 1;
    }

    AutoFontSizer sizer;
    const int first = sizer.GetFontSize(*rc, O2DDblRect(0, 0, 400000, 60000), font, L"Total");
    EXPECT_TRUE(sizer.IsCached());
    EXPECT_EQ(sizer.GetFontSize(*rc, O2DDblRect(0, 0, 40000, 6000), font, L"Total"), first)
        << "kept until the field changes";
    sizer.Invalidate();
    EXPECT_LT(sizer.GetFontSize(*rc, O2DDblRect(0, 0, 40000, 6000), font, L"Total"), first);
}

TEST(AutoFontSizer, TextThatNeverFitsGetsOneAndEmptyFieldsAreNotMeasured)
{
    auto rc = vt::test::MakeWhiteRC(100, 100, 1000);
    const CGDIFont font(L"DejaVu Sans", 12000);
    AutoFontSizer sizer;
    EXPECT_EQ(sizer.GetFontSize(*rc, O2DDblRect(0, 0, 500, 500), font, L"Far too much text for this"), 1);
    AutoFontSizer empty;
    EXPECT_EQ(empty.GetFontSize(*rc, O2DDblRect(0, 0, 0, 50000), font, L"x"), 0);
    EXPECT_FALSE(empty.IsCached());
}
