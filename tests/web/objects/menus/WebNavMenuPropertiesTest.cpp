#include "web/objects/menus/WebNavMenuProperties.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "web/objects/menus/RegisterMenuClasses.h"

#include <gtest/gtest.h>

#include <memory>

using OrvelGDI::CRGBColour;

namespace {

void RegisterOnce()
{
    static const bool done = [] {
        OrvelGDI::RegisterGraphicsClasses();
        RegisterMenuClasses();
        return true;
    }();
    (void)done;
}

std::string Store(const WebNavMenuProperties& p)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(&p);
    ar.Close();
    return file.Detach();
}

std::unique_ptr<WebNavMenuProperties> Load(const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return std::unique_ptr<WebNavMenuProperties>(
        static_cast<WebNavMenuProperties*>(ar.ReadObject(RUNTIME_CLASS(WebNavMenuProperties))));
}

// The five colours a record in use has; the menu colours stay transparent.
WebNavMenuProperties InUse()
{
    WebNavMenuProperties p;
    p.SetBorderColour(CRGBColour(0x111111));
    p.SetFontColour(CRGBColour(0x222222));
    p.SetFontHiColour(CRGBColour(0x333333));
    p.SetArrowColour(CRGBColour(0x444444));
    p.SetArrowHiColour(CRGBColour(0x555555));
    return p;
}

void ExpectSameColours(const WebNavMenuProperties& a, const WebNavMenuProperties& b)
{
    EXPECT_TRUE(ColoursEqual(a.GetBorderColour(), b.GetBorderColour()));
    EXPECT_TRUE(ColoursEqual(a.GetFontColour(), b.GetFontColour()));
    EXPECT_TRUE(ColoursEqual(a.GetFontHiColour(), b.GetFontHiColour()));
    EXPECT_TRUE(ColoursEqual(a.GetMenuColour(), b.GetMenuColour()));
    EXPECT_TRUE(ColoursEqual(a.GetMenuHiColour(), b.GetMenuHiColour()));
    EXPECT_TRUE(ColoursEqual(a.GetArrowColour(), b.GetArrowColour()));
    EXPECT_TRUE(ColoursEqual(a.GetArrowHiColour(), b.GetArrowHiColour()));
}

} // namespace

TEST(WebNavMenuProperties, ANewRecordHasItsConstructorValuesAndNoColours)
{
    WebNavMenuProperties p;
    EXPECT_DOUBLE_EQ(p.GetFontSize(WebNavMenuProperties::kUnitPoints), 8.5);
    EXPECT_NEAR(p.GetFontSize(WebNavMenuProperties::kUnitPixels), 8.5 * 96 / 72, 1e-9);
    EXPECT_EQ(p.GetFontName(), L"Arial");
    EXPECT_EQ(p.GetTextAlignment(), 1);
    EXPECT_EQ(p.GetFirstPopup(), 1);
    EXPECT_EQ(p.GetBorderColour(), nullptr);
    EXPECT_EQ(p.GetArrowHiColour(), nullptr);

    // A copy takes the name through GetFontName: an empty name becomes Arial.
    WebNavMenuProperties copy(p);
    EXPECT_EQ(copy.GetFontName(), L"Arial");
    copy.SetFontName(L"");
    WebNavMenuProperties again;
    again = copy;
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    again.Serialize(ar); // the stored name is the copied one, not empty
    ar.Close();
    CMemFile in(file.Detach());
    CArchive load(&in, CArchive::load);
    WebNavMenuProperties back;
    back.SetFontName(L"Other");
    back.Serialize(load);
    EXPECT_EQ(back.GetFontName(), L"Arial");
}

TEST(WebNavMenuProperties, TheArchiveCarriesSchemaSevenFieldsAndKeepsTransparentMenus)
{
    RegisterOnce();
    WebNavMenuProperties p = InUse();
    p.SetOpacity(80);
    p.SetEnabled(false);
    p.SetBorderSize(3);
    p.SetFontSizeDocUnits(12000);
    p.SetFontName(L"Verdana");
    p.SetLinesBetweenItems(true);
    p.SetWidth(150);
    p.SetShowBottom(false);
    p.SetShowRight(false);
    p.SetGap(4);
    p.SetTextAlignment(2);
    p.SetFirstPopup(5);  // beyond schema 7: not carried
    p.SetTextStyle(WebNavMenuProperties::STYLE_BOLD);
    p.SetMenuHiColour(nullptr);

    auto back = Load(Store(p));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetOpacity(), 80);
    EXPECT_FALSE(back->IsEnabled());
    EXPECT_EQ(back->GetBorderSize(), 3);
    EXPECT_EQ(back->GetFontSizeDocUnits(), 12000);
    EXPECT_EQ(back->GetFontName(), L"Verdana");
    EXPECT_TRUE(back->GetLinesBetweenItems());
    EXPECT_EQ(back->GetWidth(), 150);
    EXPECT_FALSE(back->IsShowBottom());
    EXPECT_FALSE(back->IsShowRight());
    EXPECT_EQ(back->GetGap(), 4);
    EXPECT_EQ(back->GetTextAlignment(), 2);
    EXPECT_EQ(back->GetFirstPopup(), 1);
    EXPECT_EQ(back->GetTextStyle(), 0);
    EXPECT_EQ(back->GetMenuColour(), nullptr);
    ExpectSameColours(*back, p);
}

TEST(WebNavMenuProperties, OldArchivesNameTheirFontByNumber)
{
    RegisterOnce();
    struct Case {
        int number;
        const wchar_t* name;
    } cases[] = {{0, L"Cursive"}, {2, L"Monospace"}, {3, L"Sans-Serif"}, {4, L"Serif"}, {9, L"Times New Roman"}};
    for (const Case& c : cases) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            int schema = 3;
            OCFF::SerializeSchema(ar, schema);
            int32_t opacity = 60, border = 2, size = 9000, number = c.number;
            bool enabled = true;
            OCFF::SerializeAsDWord(ar, opacity);
            OCFF::SerializeAsBool(ar, enabled);
            OCFF::SerializeAsWord(ar, border);
            OCFF::SerializeAsWord(ar, size);
            OCFF::SerializeAsWord(ar, number);
            for (int i = 0; i < 7; ++i)
                ar.WriteObject(nullptr);
            ar.Close();
        }
        CMemFile in(file.Detach());
        CArchive ar(&in, CArchive::load);
        WebNavMenuProperties p;
        p.SetWidth(33);
        p.Serialize(ar);
        EXPECT_EQ(p.GetFontName(), c.name) << c.number;
        EXPECT_EQ(p.GetOpacity(), 60);
        EXPECT_EQ(p.GetFontSizeDocUnits(), 9000);
        EXPECT_EQ(p.GetWidth(), 33); // not in a schema-3 record
    }
}

TEST(WebNavMenuProperties, PropertiesRoundTripAndAbsentKeysTakeTheirOwnDefaults)
{
    RegisterOnce();
    WebNavMenuProperties p = InUse();
    p.SetMenuColour(nullptr);
    p.SetFontSizeDocUnits(9000);
    p.SetFirstPopup(2);
    p.SetTextStyle(WebNavMenuProperties::STYLE_ITALIC | WebNavMenuProperties::STYLE_UNDERLINE);
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Menu");
    p.GetProperties(node);
    EXPECT_EQ(node->GetChild(L"MenuColour"), nullptr);
    EXPECT_TRUE(node->HasAttribute(L"TextAlignment")); // 1 differs from the key's default 0

    WebNavMenuProperties back;
    back.SetProperties(node);
    EXPECT_EQ(back.GetFontSizeDocUnits(), 9000);
    EXPECT_EQ(back.GetFirstPopup(), 2);
    EXPECT_EQ(back.GetTextStyle(), 6);
    EXPECT_EQ(back.GetTextAlignment(), 1);
    ExpectSameColours(back, p);

    // With defaults applied, absent keys take the key defaults, which for
    // alignment and first pop-up differ from a new record's values.
    IClassProperty* empty = session->CreateProperty(L"Empty");
    session->SetLoadDefaults(true);
    WebNavMenuProperties fromEmpty;
    fromEmpty.SetProperties(empty);
    EXPECT_EQ(fromEmpty.GetTextAlignment(), 0);
    EXPECT_EQ(fromEmpty.GetFirstPopup(), 0);
    EXPECT_DOUBLE_EQ(fromEmpty.GetFontSize(WebNavMenuProperties::kUnitPoints), 8.5); // unchanged
}
