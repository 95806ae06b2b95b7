#include "web/objects/menus/WebPopupMenuTextOptions.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/geometry/CPoint.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "web/objects/menus/RegisterMenuClasses.h"

#include <gtest/gtest.h>

using OrvelGDI::CRGBColour;

namespace {

struct TextOptionsBag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Menu");
};

void RegisterPopupTextClasses()
{
    static const bool done = [] {
        OrvelGDI::RegisterGraphicsClasses();
        RegisterMenuClasses();
        return true;
    }();
    (void)done;
}

const CRGBColour kRed(0x0000FF);
const CRGBColour kBlue(0xFF0000);

} // namespace

TEST(WebPopupMenuTextOptions, ANewRecordWritesOnlyWhatDiffersFromTheReadDefaults)
{
    RegisterPopupTextClasses();
    WebPopupMenuTextOptions fresh;
    TextOptionsBag bag;
    fresh.GetProperties(bag.node);
    for (const wchar_t* key : {L"TextSize", L"TextAlign", L"HorizontalPadding", L"VerticalPadding",
                               L"HorizontalRolloverOffset", L"VerticalRolloverOffset", L"ShowArrow",
                               L"BalanceMargins", L"NormalWeight", L"SeparatorStyle", L"ArrowSpaceOption"})
        EXPECT_FALSE(bag.node->HasAttribute(key)) << key;
    for (const wchar_t* key : {L"NormalColour", L"BorderColour", L"LineColour"})
        EXPECT_EQ(bag.node->GetChild(key), nullptr) << key;
    CVariant flag;
    ASSERT_TRUE(bag.node->GetAttribute(L"ChangeRollover", flag));
    EXPECT_TRUE(flag.ToBool());
    ASSERT_TRUE(bag.node->GetAttribute(L"ChangeCurrent", flag));
    EXPECT_FALSE(flag.ToBool());
    EXPECT_EQ(bag.node->GetAttributeStr(L"LineStyle"), L"solid");
    EXPECT_EQ(bag.node->GetAttributeInt(L"BorderWidth"), 1);
    EXPECT_TRUE(bag.node->HasAttribute(L"LineWidth"));
    EXPECT_EQ(bag.node->GetAttributeInt(L"SeparatorWidth"), 1);

    // Read back over a record holding other values, with defaults applied.
    WebPopupMenuTextOptions back;
    back.SetFont(L"Verdana", 20, MenuTextAlign::Right);
    back.SetSpacing(9, 9, 9, 9, false, MenuArrowSpace::ItemsWithPopups, false);
    back.SetNormal(&kRed, &kBlue, MenuFontWeight::Bold, MenuFontStyle::Italic, 4);
    bag.session->SetLoadDefaults(true);
    back.SetProperties(bag.node);
    EXPECT_TRUE(back.IsSameAs(fresh));
    EXPECT_EQ(back.GetNormalColour(), nullptr);
    EXPECT_TRUE(back.GetChangeRollover());
    EXPECT_EQ(back.GetSeparatorMargin(), CRect(1, 1, 1, 1));
}

TEST(WebPopupMenuTextOptions, EveryValueAndColourRoundTripsAndAbsentColoursStayAbsent)
{
    RegisterPopupTextClasses();
    WebPopupMenuTextOptions o;
    o.SetFont(L"Georgia", 11, MenuTextAlign::Justify);
    o.SetNormal(&kRed, nullptr, MenuFontWeight::Bold, MenuFontStyle::Oblique, 5);
    o.SetCurrent(true, &kBlue, &kRed, MenuFontWeight::Bold, MenuFontStyle::Italic, 1);
    o.SetRollover(false, &kBlue, nullptr, 6);
    o.SetSpacing(4, 5, 0, 2, true, MenuArrowSpace::AllItemsMenusWithPopups, false);
    o.SetBorder(&kBlue, 2, MenuLineStyle::Dashed, 3, &kRed);
    o.SetSeparators(true, &kRed, 2, MenuLineStyle::Groove, CRect(1, 2, 3, 4));

    TextOptionsBag bag;
    o.GetProperties(bag.node);
    EXPECT_EQ(bag.node->GetAttributeStr(L"TextAlign"), L"justify");
    EXPECT_EQ(bag.node->GetAttributeStr(L"NormalStyle"), L"oblique");
    EXPECT_EQ(bag.node->GetAttributeStr(L"SeparatorStyle"), L"groove");
    EXPECT_EQ(bag.node->GetChild(L"NormalBkColour"), nullptr);

    WebPopupMenuTextOptions back;
    back.SetProperties(bag.node);
    EXPECT_TRUE(back.IsSameAs(o));
    EXPECT_EQ(back.GetNormalBkColour(), nullptr);
    ASSERT_NE(back.GetCurrentBkColour(), nullptr);
    EXPECT_EQ(back.GetCurrentBkColour()->GetRGB(), kRed.GetRGB());
    EXPECT_FALSE(back.GetChangeRollover());
    EXPECT_EQ(back.GetRolloverDecoration(), 6); // kept while rollover is off
    EXPECT_EQ(back.GetSeparatorMargin(), CRect(1, 2, 3, 4));
    EXPECT_EQ(back.GetArrowSpaceOption(), MenuArrowSpace::AllItemsMenusWithPopups);
}

TEST(WebPopupMenuTextOptions, GroupSettersDropWhatTheirSwitchesTurnOff)
{
    WebPopupMenuTextOptions o;
    o.SetBorder(&kRed, 0, MenuLineStyle::Solid, 2, &kBlue);
    EXPECT_EQ(o.GetBorderColour(), nullptr);
    EXPECT_EQ(o.GetLineWidth(), 2);
    ASSERT_NE(o.GetLineColour(), nullptr);

    o.SetBorder(&kRed, 1, MenuLineStyle::None, 2, &kBlue);
    EXPECT_NE(o.GetBorderColour(), nullptr);
    EXPECT_EQ(o.GetLineWidth(), 0);
    EXPECT_EQ(o.GetLineColour(), nullptr);

    o.SetBorder(&kRed, 1, MenuLineStyle::Dotted, 0, &kBlue);
    EXPECT_EQ(o.GetLineColour(), nullptr);

    o.SetCurrent(false, &kRed, &kBlue, MenuFontWeight::Bold, MenuFontStyle::Italic, 3);
    EXPECT_EQ(o.GetCurrentColour(), nullptr);
    EXPECT_EQ(o.GetCurrentBkColour(), nullptr);
    EXPECT_EQ(o.GetCurrentWeight(), MenuFontWeight::Normal);
    EXPECT_EQ(o.GetCurrentDecoration(), 0);

    o.SetSeparators(true, &kRed, 4, MenuLineStyle::Double, CRect(5, 5, 5, 5));
    o.SetSeparators(false, &kRed, 4, MenuLineStyle::Double, CRect(5, 5, 5, 5));
    EXPECT_EQ(o.GetSeparatorColour(), nullptr);
    EXPECT_EQ(o.GetSeparatorWidth(), 1);
    EXPECT_EQ(o.GetSeparatorStyle(), MenuLineStyle::None);
    EXPECT_EQ(o.GetSeparatorMargin(), CRect(1, 1, 1, 1));
}

TEST(WebPopupMenuTextOptions, ComparisonLooksOnlyAtStatesThatAreOn)
{
    RegisterPopupTextClasses();
    WebPopupMenuTextOptions a;
    WebPopupMenuTextOptions b;
    a.SetCurrent(true, &kRed, nullptr, MenuFontWeight::Normal, MenuFontStyle::Normal, 0);
    b.SetCurrent(true, &kBlue, nullptr, MenuFontWeight::Normal, MenuFontStyle::Normal, 0);
    EXPECT_FALSE(a.IsSameAs(b));
    // With the state off the stored colours may still differ (a record read
    // from a bag keeps them): they do not count.
    TextOptionsBag bag;
    a.GetProperties(bag.node);
    bag.node->AddAttribute(L"ChangeCurrent", CVariant(false));
    a.SetProperties(bag.node);
    b.SetCurrent(false, nullptr, nullptr, MenuFontWeight::Normal, MenuFontStyle::Normal, 0);
    ASSERT_NE(a.GetCurrentColour(), nullptr);
    EXPECT_TRUE(a.IsSameAs(b));

    a.SetRollover(false, nullptr, nullptr, 1);
    b.SetRollover(false, nullptr, nullptr, 2);
    EXPECT_TRUE(a.IsSameAs(b)); // rollover decoration counts only with rollover on
    a.SetRollover(true, nullptr, nullptr, 1);
    b.SetRollover(true, nullptr, nullptr, 2);
    EXPECT_FALSE(a.IsSameAs(b));

    WebPopupMenuTextOptions c;
    WebPopupMenuTextOptions d;
    c.SetNormal(&kRed, nullptr, MenuFontWeight::Normal, MenuFontStyle::Normal, 0);
    EXPECT_FALSE(c.IsSameAs(d)); // a colour against none
    d.SetNormal(&kRed, nullptr, MenuFontWeight::Normal, MenuFontStyle::Normal, 0);
    EXPECT_TRUE(c.IsSameAs(d));
    c.SetSpacing(3, 3, 1, 1, true, MenuArrowSpace::AllItemsAllMenus, false);
    EXPECT_FALSE(c.IsSameAs(d));
}

TEST(WebPopupMenuTextOptions, CopiesOwnTheirColoursAndEmptyFontsExportAsArial)
{
    WebPopupMenuTextOptions o;
    o.SetNormal(&kRed, &kBlue, MenuFontWeight::Normal, MenuFontStyle::Normal, 0);
    auto copy = o.Clone();
    ASSERT_NE(copy->GetNormalColour(), nullptr);
    EXPECT_NE(copy->GetNormalColour(), o.GetNormalColour());
    EXPECT_TRUE(copy->IsSameAs(o));
    o.SetNormal(nullptr, nullptr, MenuFontWeight::Normal, MenuFontStyle::Normal, 0);
    EXPECT_EQ(copy->GetNormalRGB(), kRed.GetRGB());
    EXPECT_EQ(o.GetNormalRGB(), 0u); // black when not set

    EXPECT_EQ(o.GetFont(), L"Arial");
    o.SetFont(L"", 14, MenuTextAlign::Centre);
    EXPECT_EQ(o.GetFontFamily(), L"Arial");

    EXPECT_EQ(o.GetScriptRolloverRGB(&kBlue), kBlue.GetRGB());
    o.SetRollover(true, &kRed, nullptr, 0);
    EXPECT_EQ(o.GetScriptRolloverRGB(&kBlue), kRed.GetRGB());
}

TEST(WebPopupMenuTextOptions, ArrowPointsTheWayAsked)
{
    OrvelGDI::CAlphaBitmapRC rc(8, 7);
    DrawPopupMenuArrow(rc, CPoint(0, 0), kRed, true);
    // Right-pointing: the base column at x=1..2 is filled, the far side is not.
    EXPECT_EQ(rc.GetPixel(2, 3) >> 24, 0xFFu);
    EXPECT_EQ(rc.GetPixel(6, 3) >> 24, 0u);
    EXPECT_EQ(rc.GetPixel(2, 3) & 0xFFFFFFu, 0xFF0000u); // 0xAARRGGBB: red

    OrvelGDI::CAlphaBitmapRC left(8, 7);
    DrawPopupMenuArrow(left, CPoint(0, 0), kRed, false);
    EXPECT_EQ(left.GetPixel(6, 3) >> 24, 0xFFu);
    EXPECT_EQ(left.GetPixel(2, 3) >> 24, 0u);
}
