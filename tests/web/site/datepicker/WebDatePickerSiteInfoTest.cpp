#include "web/site/datepicker/WebDatePickerSiteInfo.h"

#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"

#include <gtest/gtest.h>

#include <clocale>
#include <regex>

namespace {

size_t Count(const std::wstring& text, const std::wstring& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(WebDatePickerSiteInfo, CustomColoursAndFontsMakeTheSheet)
{
    WebDatePickerSiteInfo info;
    info.SetColour(WebDatePickerSiteInfo::kHeaderBg, std::make_unique<OrvelGDI::CRGBColour>(0x0000FF));
    const std::wstring sheet = info.BuildStyleSheet();
    EXPECT_NE(sheet.find(L".ui-widget { font-family: serif; font-size: 17.6px; }"), std::wstring::npos);
    EXPECT_EQ(Count(sheet, L"font-size: 16.0px"), 2u);
    EXPECT_NE(sheet.find(L".ui-widget-header { border: #aaaaaa; background: #ff0000; color: #222222; }"),
              std::wstring::npos)
        << "colours are stored with red in the low byte";
    // Every border is the same grey.
    EXPECT_EQ(Count(sheet, L"border: "), 5u);
    EXPECT_EQ(Count(sheet, L"border: #aaaaaa"), 5u);
}

TEST(WebDatePickerSiteInfo, TheFixedThemeIgnoresColoursAndFonts)
{
    WebDatePickerSiteInfo info;
    info.SetUseCustomColours(false);
    const std::wstring plain = info.BuildStyleSheet();
    info.SetColour(WebDatePickerSiteInfo::kItemBg, std::make_unique<OrvelGDI::CRGBColour>(0x123456));
    info.SetFontFace(L"DejaVu Sans");
    info.SetFontSize(30);
    EXPECT_EQ(info.BuildStyleSheet(), plain);
    EXPECT_EQ(plain.find(L"font"), std::wstring::npos);
    EXPECT_NE(plain.find(L"{ border: #d3d3d3; background: #e6e6e6; color: #555555; }"), std::wstring::npos);
    EXPECT_NE(plain.find(L"{ border: #999999; background: #dadada; color: #212121; }"), std::wstring::npos);
}

TEST(WebDatePickerSiteInfo, TheFaceIsQuotedAndNumbersIgnoreTheLocale)
{
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    WebDatePickerSiteInfo info;
    info.SetFontFace(L"Evil\"; } body { display:none");
    info.SetFontSize(13);
    const std::wstring sheet = info.BuildStyleSheet();
    if (old)
        std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(sheet.find(L"font-size: 19.1px"), std::wstring::npos) << std::string(sheet.begin(), sheet.end());
    EXPECT_EQ(sheet.find(L"\"; } body"), std::wstring::npos);
    EXPECT_EQ(Count(sheet, L"{"), Count(sheet, L"}"));
}

TEST(WebDatePickerSiteInfo, GenericFamiliesComeFromTheInstalledFont)
{
    EXPECT_STREQ(WebDatePickerSiteInfo::GenericFamily(L"No Such Font 123"), L"serif");
    EXPECT_STREQ(WebDatePickerSiteInfo::GenericFamily(L""), L"serif");
    EXPECT_STREQ(WebDatePickerSiteInfo::GenericFamily(L"DejaVu Sans Mono"), L"monospace");
    EXPECT_STREQ(WebDatePickerSiteInfo::GenericFamily(L"DejaVu Sans"), L"sans-serif");
    EXPECT_STREQ(WebDatePickerSiteInfo::GenericFamily(L"DejaVu Serif"), L"serif");
}

TEST(WebDatePickerSiteInfo, PropertiesRoundTripAndMissingKeysTakeTheReadDefaults)
{
    OrvelGDI::RegisterGraphicsClasses();
    WebDatePickerSiteInfo info;
    info.SetUseCustomColours(false);
    info.SetFontFace(L"DejaVu Sans");
    info.SetFontSize(12);
    info.SetColour(WebDatePickerSiteInfo::kItemText, std::make_unique<OrvelGDI::CRGBColour>(0x010203));
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true)->AddProperty(L"DatePicker");
    ASSERT_TRUE(info.GetProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(session->GetFork(L"document", false), xml));
    // The size is written even at its default.
    EXPECT_NE(xml.find("DatePickerFontSize"), std::string::npos);

    auto reader = OCClassPropertySession::Create();
    IClassProperty* root = reader->GetFork(L"document", true);
    ASSERT_TRUE(XMLReadProperties(root, xml));
    WebDatePickerSiteInfo back;
    ASSERT_TRUE(back.SetProperties(root->GetChild(L"DatePicker")));
    EXPECT_FALSE(back.GetUseCustomColours());
    EXPECT_EQ(back.GetFontFace(), L"DejaVu Sans");
    EXPECT_EQ(back.GetFontSize(), 12);
    ASSERT_NE(back.GetColour(WebDatePickerSiteInfo::kItemText), nullptr);
    EXPECT_EQ(back.GetColour(WebDatePickerSiteInfo::kItemText)->GetRGB(), 0x010203u);

    // A copy clones the colours.
    WebDatePickerSiteInfo copy(back);
    EXPECT_NE(copy.GetColour(WebDatePickerSiteInfo::kItemText), back.GetColour(WebDatePickerSiteInfo::kItemText));
    copy.ResetToDefaults();
    EXPECT_TRUE(copy.GetUseCustomColours());
    EXPECT_EQ(copy.GetFontSize(), 12);
}

} // namespace
