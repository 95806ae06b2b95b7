#include "platform/classlib/CArchiveException.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/RegisterStoryClasses.h"

#include "StoryTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Story;
using namespace story_test;

class StoryRecordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        static bool once = (RegisterStoryClasses(), true);
        (void)once;
    }
};

TEST_F(StoryRecordsTest, ChangesKeepIntegersTextsAndStyleInBothForms)
{
    CGlyphAttsDelta glyph;
    EXPECT_TRUE(glyph.Add(3, CVariant(int64_t(24000))));
    EXPECT_TRUE(glyph.Add(1, CVariant(L"DejaVu Sans")));
    EXPECT_TRUE(glyph.Add(-2, CVariant(uint8_t(1))));
    EXPECT_FALSE(glyph.Add(4, CVariant(1.5)));  // not a value of the engine
    glyph.SetStyleName(L"Emphasis");

    CGlyphAttsDelta archived;
    Load(archived, Store(glyph));
    EXPECT_EQ(archived, glyph);
    CGlyphAttsDelta bagged;
    bagged.Add(99, CVariant(int32_t(1)));  // replaced by the read
    PropertyRoundTrip(glyph, bagged);
    EXPECT_EQ(bagged, glyph);
    ASSERT_NE(bagged.Get(3), nullptr);
    EXPECT_EQ(bagged.Get(3)->ToInt(), 24000);
    EXPECT_EQ(bagged.Get(99), nullptr);

    // The same values as a paragraph change are another change.
    CParaAttsDelta para;
    static_cast<CAttsDelta&>(para) = glyph;
    EXPECT_NE(static_cast<const CAttsDelta&>(para), static_cast<const CAttsDelta&>(glyph));
    EXPECT_TRUE(CParaAttsDelta().IsEmpty());
    EXPECT_FALSE(CParaAttsDelta::ApplyStyle(L"Body")->IsEmpty());
    EXPECT_EQ(CParaAttsDelta::ApplyStyle(L"Body")->GetStyleName(), L"Body");
}

TEST_F(StoryRecordsTest, AdjustingForDefaultsDropsOneEntryAndClearsAnother)
{
    CGlyphAttsDelta glyph;
    glyph.Add(CGlyphAttsDelta::kDroppedForDefaults, CVariant(int32_t(7)));
    glyph.Add(CGlyphAttsDelta::kClearedForDefaults, CVariant(int32_t(5)));
    glyph.Add(2, CVariant(int32_t(9)));
    glyph.AdjustForDefaults();
    EXPECT_FALSE(glyph.Has(CGlyphAttsDelta::kDroppedForDefaults));
    ASSERT_TRUE(glyph.Has(CGlyphAttsDelta::kClearedForDefaults));
    EXPECT_EQ(glyph.Get(CGlyphAttsDelta::kClearedForDefaults)->ToInt(), 0);
    EXPECT_EQ(glyph.Get(2)->ToInt(), 9);
}

TEST_F(StoryRecordsTest, DamagedChangeRecordsThrowAndLeaveTheChange)
{
    CParaAttsDelta para;
    para.Add(5, CVariant(int32_t(1)));
    std::string bytes = Store(para);
    CParaAttsDelta kept;
    kept.Add(8, CVariant(int32_t(8)));
    EXPECT_THROW(Load(kept, bytes.substr(0, bytes.size() - 2)), CArchiveException);
    std::string unknownType = bytes;
    unknownType[unknownType.size() - 5] = 7;  // the type byte before the 32-bit value
    EXPECT_THROW(Load(kept, unknownType), CArchiveException);
    EXPECT_EQ(kept.GetValues().size(), 1u);
    EXPECT_TRUE(kept.Has(8));
}

TEST_F(StoryRecordsTest, ColumnStateRoundTripsAndClones)
{
    CColumn column;
    column.SetArea(CRect{0, 7200, 216000, 288000});
    column.SetArtistic(true);
    column.SetArtisticOrigin(CPoint{-5, 12});
    column.SetPageNumber(3);
    CColumn archived;
    Load(archived, Store(column));
    EXPECT_TRUE(archived.IsEqual(column));
    CColumn bagged;
    PropertyRoundTrip(column, bagged);
    EXPECT_TRUE(bagged.IsEqual(column));
    std::unique_ptr<CColumn> clone(column.Clone());
    EXPECT_TRUE(clone->IsEqual(column));
    clone->SetPageNumber(4);
    EXPECT_FALSE(clone->IsEqual(column));
}

TEST_F(StoryRecordsTest, StyleSheetKinds)
{
    CStyleSheet sheet;
    sheet.AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
    sheet.AddStyle(L"Strong", CStyleSheet::Kind::Character);
    EXPECT_TRUE(sheet.IsParagraphStyle(L"Body"));
    EXPECT_FALSE(sheet.IsParagraphStyle(L"Strong"));
    EXPECT_FALSE(sheet.IsParagraphStyle(L"body"));
    EXPECT_EQ(sheet.GetKind(L"Missing"), CStyleSheet::Kind::None);
    EXPECT_TRUE(sheet.RemoveStyle(L"Body"));
    EXPECT_FALSE(sheet.RemoveStyle(L"Body"));
}

} // namespace
