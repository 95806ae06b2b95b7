#include "platform/common/page/OCPaperSize.h"

#include <gtest/gtest.h>

namespace {

TEST(OCPaperSizeTest, TableGivesNamesSizesAndUnits)
{
    struct Case {
        int kind;
        const wchar_t* name;
        int32_t width, height;  // at 72000 per inch
        int unit;
    } cases[] = {
        {1, L"Letter", 612000, 792000, 1},  {4, L"Ledger", 1224000, 792000, 1},
        {9, L"A4", 595276, 841890, 2},      {8, L"A3", 841890, 1190551, 2},
        {34, L"B5 Envelope", 498898, 708661, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(OCPaperSize::GetPaperNameFor(c.kind), c.name);
        int32_t w = 0, h = 0;
        ASSERT_TRUE(OCPaperSize::GetPaperSizeFor(c.kind, 72000, w, h));
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_EQ(OCPaperSize::GetUnitTypeFor(c.kind), c.unit);
    }
    int32_t w = 7, h = 7;
    EXPECT_FALSE(OCPaperSize::GetPaperSizeFor(OCPaperSize::kCustom, 72000, w, h));
    EXPECT_FALSE(OCPaperSize::GetPaperSizeFor(2, 72000, w, h));
    EXPECT_FALSE(OCPaperSize::GetPaperSizeFor(9, 0, w, h));
    EXPECT_EQ(w, 7);
    EXPECT_EQ(OCPaperSize::GetPaperNameFor(OCPaperSize::kCustom), L"Custom");
    EXPECT_EQ(OCPaperSize::GetPaperNameFor(2), L"");
    EXPECT_EQ(OCPaperSize::GetUnitTypeFor(OCPaperSize::kCustom), 5);
    // Every kind of the table has a name; the custom paper comes last.
    for (int kind : OCPaperSize::GetKinds())
        EXPECT_FALSE(OCPaperSize::GetPaperNameFor(kind).empty()) << kind;
    EXPECT_EQ(OCPaperSize::GetKinds().back(), OCPaperSize::kCustom);
}

} // namespace
