#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CColumn.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/RegisterStoryClasses.h"

#include "StoryTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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

// A change record of the given version holding value 5 = 1 stored with
// `type`, and (from version 2) the given object attributes.
std::string ChangeRecord(int schema, uint8_t type, std::vector<const CObject*> objects = {})
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    OCFF::SerializeSchema(ar, schema);
    ar << std::wstring(L"Body");
    ar.WriteCount(1);
    ar << int32_t(5) << type << int32_t(1);
    if (schema >= 2) {
        ar.WriteCount(objects.size());
        for (const CObject* object : objects)
            ar << int32_t(11) << object;
    }
    ar.Close();
    return file.Detach();
}

TEST_F(StoryRecordsTest, DamagedChangeRecordsThrowAndLeaveTheChange)
{
    CParaAttsDelta read;
    Load(read, ChangeRecord(1, 0));  // from before object attributes
    EXPECT_EQ(read.GetStyleName(), L"Body");
    EXPECT_EQ(read.Get(5)->ToInt(), 1);
    EXPECT_TRUE(read.GetAtts().empty());

    Kernel::CPtr<CColorRGBAtt> att(new CColorRGBAtt(3));
    const std::string whole = ChangeRecord(2, 0, {att.get()});
    Load(read, whole);
    ASSERT_NE(read.GetAtt(11), nullptr);
    EXPECT_TRUE(read.GetAtt(11)->IsEqual(*att));

    CGlyphAttsDelta notAnAtt;
    const std::pair<const char*, std::string> damaged[] = {
        {"cut short", whole.substr(0, whole.size() - 2)},
        {"unknown value type", ChangeRecord(2, 7)},
        {"unknown version", ChangeRecord(3, 0)},
        {"missing object", ChangeRecord(2, 0, {nullptr})},
        {"object of another kind", ChangeRecord(2, 0, {&notAnAtt})},
    };
    for (const auto& [what, bytes] : damaged) {
        CParaAttsDelta kept;
        kept.Add(8, CVariant(int32_t(8)));
        EXPECT_THROW(Load(kept, bytes), CArchiveException) << what;
        EXPECT_EQ(kept.GetValues().size(), 1u) << what;
        EXPECT_TRUE(kept.Has(8)) << what;
        EXPECT_TRUE(kept.GetAtts().empty()) << what;
    }
}

TEST_F(StoryRecordsTest, ObjectAttributesTravelWithTheChange)
{
    CGlyphAttsDelta glyph;
    glyph.Add(12, CVariant(int32_t(4)));  // a plain value of the same number stays apart
    EXPECT_TRUE(glyph.AddAtt(12, new CColorRGBAtt(7)));
    EXPECT_FALSE(glyph.AddAtt(13, nullptr));
    EXPECT_FALSE(glyph.IsEmpty());

    CGlyphAttsDelta archived;
    Load(archived, Store(glyph));
    EXPECT_EQ(archived, glyph);
    CGlyphAttsDelta bagged;
    bagged.AddAtt(1, new CColorRGBAtt(1));  // replaced by the read
    PropertyRoundTrip(glyph, bagged);
    EXPECT_EQ(bagged, glyph);
    EXPECT_EQ(bagged.GetAtt(1), nullptr);
    EXPECT_EQ(bagged.Get(12)->ToInt(), 4);

    CGlyphAttsDelta change;
    change.AddAtt(12, new CColorRGBAtt(9));
    CGlyphAttsDelta merged(glyph);
    merged.Merge(change);
    EXPECT_NE(merged, glyph);
    EXPECT_EQ(static_cast<const CColorRGBAtt*>(merged.GetAtt(12))->GetRGB(), 9u);
    EXPECT_EQ(static_cast<const CColorRGBAtt*>(glyph.GetAtt(12))->GetRGB(), 7u);
    EXPECT_TRUE(merged.RemoveAtt(12));
    EXPECT_FALSE(merged.RemoveAtt(12));
}

TEST_F(StoryRecordsTest, TextLinksTravelWithTheChange)
{
    CGlyphAttsDelta glyph;
    Kernel::CPtr<CHyperLinkAtt> link(new CHyperLinkAtt(CHyperLinkAtt::kURL, L"https://example.org/?q=\"a\"", L"_blank"));
    link->SetPlainText(true);
    EXPECT_TRUE(glyph.AddAtt(GlyphAttNo::kHyperlink, link.get()));
    CGlyphAttsDelta archived;
    Load(archived, Store(glyph));
    EXPECT_EQ(archived, glyph);
    CGlyphAttsDelta bagged;
    PropertyRoundTrip(glyph, bagged);
    EXPECT_EQ(bagged, glyph);
    // Every field takes part in equality.
    const CHyperLinkAtt others[] = {
        CHyperLinkAtt(CHyperLinkAtt::kEmail, link->GetAddress(), L"_blank"),
        CHyperLinkAtt(CHyperLinkAtt::kURL, L"https://example.org/", L"_blank"),
        CHyperLinkAtt(CHyperLinkAtt::kURL, link->GetAddress()),
        CHyperLinkAtt(CHyperLinkAtt::kURL, link->GetAddress(), L"_blank"),
    };
    for (const CHyperLinkAtt& other : others)
        EXPECT_FALSE(other.IsEqual(*link));
    EXPECT_FALSE(CHyperLinkAtt().HasLink());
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
    Kernel::CPtr<CColumn> clone = column.Clone();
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
