#include "objects/RegisterObjectClasses.h"
#include "objects/web/AnimatedMarqueeParam.h"
#include "objects/web/MarqueeParameters.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace OrvelGDI;

namespace {

void Register()
{
    RegisterObjectClasses();
    RegisterWebObjectClasses();
}

AnimatedMarqueeParam Message()
{
    AnimatedMarqueeParam m;
    m.SetText(L"Sale; today only");
    m.SetFont(L"Courier New");
    m.SetSize(30);
    m.SetSpeed(7);
    m.SetStyle(AnimatedMarqueeParam::kBold | AnimatedMarqueeParam::kItalic);
    m.SetPosition(AnimatedMarqueeParam::kBottom);
    m.SetDirection(AnimatedMarqueeParam::kLeftToRight);
    m.SetColour(std::make_unique<CRGBColour>(0x0000FF));
    m.GetHyperlink()->SetURL(L"https://example.com/sale");
    return m;
}

std::string Store(AnimatedMarqueeParam& m)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        m.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

void Load(AnimatedMarqueeParam& m, const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    m.Serialize(ar);
}

// A message record of the first schema: the link as an address, the
// typeface as an index, Size as a percentage of the box.
std::string Schema0Record(uint16_t fontIndex)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 0;
        OCFF::SerializeSchema(ar, schema);
        ar << std::wstring(L"old") << std::wstring(L"http://old.example/");
        CRGBColour green(0x00FF00);
        ar.WriteObject(&green);
        ar << uint16_t(3) << fontIndex << uint16_t(50) << uint16_t(1) << uint16_t(0) << uint16_t(1);
        ar.Close();
    }
    return file.Detach();
}

} // namespace

TEST(AnimatedMarqueeParam, DefaultsCopiesAndEquality)
{
    const AnimatedMarqueeParam fresh;
    EXPECT_TRUE(fresh.IsSizeRelative());
    EXPECT_EQ(fresh.GetSize(), 25);
    EXPECT_EQ(fresh.GetSpeed(), 4);
    EXPECT_EQ(fresh.GetPosition(), AnimatedMarqueeParam::kMiddle);
    EXPECT_EQ(fresh.GetDirection(), AnimatedMarqueeParam::kRightToLeft);
    EXPECT_EQ(fresh.GetFont(), L"Arial");
    EXPECT_EQ(fresh.GetColour().GetRGB(), COLORREF(0xFFFFFF));
    ASSERT_NE(fresh.GetHyperlink(), nullptr);

    const AnimatedMarqueeParam m = Message();
    const AnimatedMarqueeParam copy(m);
    EXPECT_TRUE(copy == m);
    EXPECT_NE(copy.GetHyperlink(), m.GetHyperlink()) << "the copy has a link of its own";
    AnimatedMarqueeParam other(m);
    other.SetFont(L"courier new");
    EXPECT_TRUE(other != m) << "typefaces compare exactly";
    AnimatedMarqueeParam recoloured(m);
    recoloured.SetColour(std::make_unique<CRGBColour>(0x0000FE));
    EXPECT_TRUE(recoloured != m);
    recoloured.SetColour(nullptr);
    EXPECT_EQ(recoloured.GetColour().GetRGB(), COLORREF(0x0000FE)) << "no colour keeps the one held";
}

TEST(AnimatedMarqueeParam, RoundTripsThroughTheArchiveAndTheNamedProperties)
{
    Register();
    AnimatedMarqueeParam m = Message();
    const std::string bytes = Store(m);
    EXPECT_FALSE(m.IsSizeRelative()) << "writing clears the percentage flag";
    AnimatedMarqueeParam read;
    Load(read, bytes);
    EXPECT_TRUE(read == m);
    EXPECT_EQ(read.GetHyperlink()->GetURL(), L"https://example.com/sale");

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Message");
    ASSERT_TRUE(m.GetProperties(node));
    EXPECT_EQ(node->GetAttributeStr(L"Position"), L"Bottom");
    EXPECT_EQ(node->GetAttributeStr(L"Direction"), L"LeftToRight");
    AnimatedMarqueeParam fromBag;
    fromBag.ClearSizeRelative();
    ASSERT_TRUE(fromBag.SetProperties(node));
    EXPECT_TRUE(fromBag == m);

    // Defaults are left out; an unknown position name keeps the default.
    AnimatedMarqueeParam plain;
    IClassProperty* plainNode = session->CreateProperty(L"Plain");
    plain.GetProperties(plainNode);
    EXPECT_FALSE(plainNode->HasAttribute(L"Speed"));
    EXPECT_FALSE(plainNode->HasAttribute(L"Position"));
    plainNode->AddAttribute(L"Position", CVariant(std::wstring(L"Sideways")));
    AnimatedMarqueeParam sideways;
    sideways.SetProperties(plainNode);
    EXPECT_EQ(sideways.GetPosition(), AnimatedMarqueeParam::kMiddle);
}

TEST(AnimatedMarqueeParam, ReadsTheFirstSchemaAndRefusesDamagedRecords)
{
    Register();
    const struct {
        uint16_t index;
        const wchar_t* font;
    } fonts[] = {{0, L"Times New Roman"}, {1, L"Arial"}, {2, L"Courier New"}, {7, L"Courier New"}};
    for (const auto& f : fonts) {
        AnimatedMarqueeParam old;
        Load(old, Schema0Record(f.index));
        EXPECT_EQ(old.GetFont(), f.font) << f.index;
        EXPECT_EQ(old.GetText(), L"old");
        EXPECT_EQ(old.GetHyperlink()->GetURL(), L"http://old.example/");
        EXPECT_EQ(old.GetColour().GetRGB(), COLORREF(0x00FF00));
        EXPECT_EQ(old.GetSize(), 50);
        EXPECT_TRUE(old.IsSizeRelative()) << "still a percentage of the box";
    }

    AnimatedMarqueeParam m = Message();
    const std::string bytes = Store(m);
    AnimatedMarqueeParam target;
    target.SetText(L"kept");
    EXPECT_THROW(Load(target, bytes.substr(0, bytes.size() - 2)), CArchiveException);
    EXPECT_EQ(target.GetText(), L"kept");
    EXPECT_EQ(target.GetFont(), L"Arial");
}

TEST(MarqueeParameters, EveryMessageBecomesAnEventWithItsValuesEscaped)
{
    AnimatedMarqueeParam sale = Message();
    AnimatedMarqueeParam plain;
    plain.SetText(L"<b>Hi</b>");
    plain.SetFont(L"Odd;Font:Name");
    plain.SetStyle(0);
    plain.SetPosition(7);
    CRGBColour background(0x336699);
    const std::vector<MarqueeParameter> params = MakeMarqueeParameters(
        background, {&sale, &plain}, {L"https://example.com/a?x=1&y=2;z", L""}, 65001);
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0], MarqueeParameter(L"Global", L"FPS:60;BACKGROUND:153,102,51;"));
    EXPECT_EQ(params[1].first, L"Event1");
    EXPECT_EQ(params[1].second, L"TYPE:TEXT;SPEED:7;TEXT:Sale&#59; today only;FONT:Courier New;SIZE:30;"
                                L"STYLE:BOLDITALIC;COLOUR:255,0,0;POSITION:BOTTOM;DIRECTION:RIGHTWARDS;"
                                L"URL:https://example.com/a?x=1&amp;y=2&#59;z;");
    EXPECT_EQ(params[2].first, L"Event2");
    EXPECT_EQ(params[2].second, L"TYPE:TEXT;SPEED:4;TEXT:&lt;b&gt;Hi&lt;/b&gt;;FONT:Odd&#59;Font:Name;SIZE:25;"
                                L"STYLE:;COLOUR:255,255,255;POSITION:TOP;DIRECTION:LEFTWARDS;")
        << "no link, no URL field";
}
