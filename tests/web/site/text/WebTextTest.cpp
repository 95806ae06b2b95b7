#include "web/site/text/CssText.h"
#include "web/site/text/HtmlListStyles.h"
#include "web/site/text/HtmlText.h"
#include "web/site/text/ScriptText.h"
#include "web/site/text/WebFormat.h"
#include "web/site/text/WebNames.h"
#include "platform/common/OCCodePage.h"
#include "platform/common/OCStringConv.h"

#include <gtest/gtest.h>

#include <set>

#include <clocale>

namespace {

TEST(WebTextTest, HtmlTextEscapesForItsCodePage)
{
    const auto& map = GetHtmlEntityMap();
    struct Case {
        std::wstring text;
        int codePage;
        bool hyphens;
        bool semicolons;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"a<b", 28591, false, false, L"a&lt;b"},
        {L"x-y", 65001, true, false, L"x-<wbr>y"},
        {L"\u20AC", 28591, false, false, L"&#x20AC;"},
        {L"\u20AC", 1252, false, false, L"\u20AC"},
        {L"\u20AC", 65001, false, false, L"\u20AC"},
        {L"\u0416", 932, false, false, L"\u0416"},
        {L"\u0416", 28591, false, false, L"&#x416;"},
        {L"a;b", 65001, false, true, L"a&#59;b"},
        {L"a;b", 65001, false, false, L"a;b"},
        {L"\r\n\u00A0\u00A3'\"&", 65001, false, false, L"&#13;&#10;&nbsp;&#163;&#39;&quot;&amp;"},
        {L"</script><script>x", 65001, false, false, L"&lt;/script&gt;&lt;script&gt;x"},
        {std::wstring(L"a\0b\x01", 4), 65001, false, false, L"a b "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EncodeHtmlText(map, c.text, c.codePage, c.hyphens, c.semicolons), c.expected) << c.codePage;
}

TEST(WebTextTest, DecodeHtmlTextReadsReferences)
{
    const auto& map = GetHtmlEntityMap();
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"&lt;p&gt;", L"<p>"}, {L"&#65;&#x42;", L"AB"}, {L"&foo;", L"&foo;"}, {L"R&", L"R"},
        {L"&#0;x", L"&#0;x"},   {L"&#", L""},            {L"&#66", L"B"},       {L"&amp;&quot;&nbsp;", L"&\"\u00A0"},
        // Decimal whatever the leading zeros; "X" as "x"; a reference that
        // names no character stays as it was.
        {L"&#010;", L"\n"},     {L"&#X41;", L"A"},       {L"&#x1F600;", L"\U0001F600"},
        {L"&#0x41;", L"&#0x41;"}, {L"&#12ab;", L"&#12ab;"}, {L"&#xD800;", L"&#xD800;"}, {L"&#1114112;", L"&#1114112;"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(DecodeHtmlText(map, in), out) << OCToUtf8(in);
}

TEST(WebTextTest, AttributeAndXmlDifferOnlyInTheApostrophe)
{
    EXPECT_EQ(EscapeXmlText(L"<a href=\"x\">it's & more</a>"), L"&lt;a href=&quot;x&quot;&gt;it&apos;s &amp; more&lt;/a&gt;");
    EXPECT_EQ(EscapeHtmlAttribute(L"\"' onclick='x"), L"&quot;&#39; onclick=&#39;x");
    std::wstring text = L"a\r\nb\rc\nd";
    NormaliseLineEnds(text);
    EXPECT_EQ(text, L"a\r\nb\r\nc\r\nd");
}

TEST(WebTextTest, ScriptStringsCannotEndTheScript)
{
    EXPECT_EQ(QuoteJsString(L"it's"), L"'it\\'s'");
    EXPECT_EQ(QuoteJsString(L"a\\b\r\n"), L"'a\\b\\r\\n'");
    EXPECT_EQ(QuoteJsStringFull(L"a\\\"'"), L"'a\\\\\\\"\\''");
    EXPECT_EQ(QuoteJsStringDouble(L"1+\"\\"), L"\"1%2B\\\"\\\\\"");
    for (const auto& quoted : {QuoteJsString(L"</script><b>"), QuoteJsStringFull(L"</SCRIPT>"),
                               QuoteJsStringDouble(L"x</script>")}) {
        EXPECT_EQ(quoted.find(L"</"), std::wstring::npos) << OCToUtf8(quoted);
    }
    EXPECT_EQ(QuoteJsString(L"a\u2028b"), L"'a\\u2028b'");
}

TEST(WebTextTest, JsIdentifiers)
{
    const std::pair<std::wstring, bool> cases[] = {
        {L"$x", true}, {L"class", false}, {L"Class", true}, {L"2x", false}, {L"", false}, {L"a-b", false}, {L"_a1", true},
    };
    for (const auto& [name, valid] : cases)
        EXPECT_EQ(IsValidJsIdentifier(name), valid) << OCToUtf8(name);
}

TEST(WebTextTest, CssColoursAndStrings)
{
    EXPECT_EQ(FormatCssColour(0x0000FF), L"#ff0000");
    EXPECT_EQ(ParseCssColour(L"#ff0000"), 0x0000FFu);
    EXPECT_EQ(ParseCssColour(FormatCssColour(0x123456)), 0x123456u);
    EXPECT_EQ(FormatCssColourOrTransparent(nullptr), L"transparent");
    EXPECT_EQ(ParseCssColour(L"red"), 0u);
    const std::wstring quoted = QuoteCssString(L"a\"}</style>\\\n");
    EXPECT_EQ(quoted, L"\"a\\22 }\\3c /style\\3e \\5c \\a \"");
}

TEST(WebTextTest, CssNumbersIgnoreTheLocale)
{
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(FormatCssPixels(12.5), L"12.5px");
    EXPECT_EQ(FormatCssPixels(-0.0001), L"0px");
    EXPECT_EQ(FormatCssPixels(3.14159), L"3.142px");
    EXPECT_EQ(FormatCssPixels(-7), L"-7px");
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(WebTextTest, IdsAndAddresses)
{
    const std::tuple<std::wstring, bool, bool> ids[] = {
        {L"", false, true},       {L"1a", false, false},   {L"a-b.c:d_e", false, true}, {L"list[]", true, true},
        {L"list[]", false, false}, {L"a b", false, false}, {L"a\"b", false, false},
    };
    for (const auto& [id, array, valid] : ids)
        EXPECT_EQ(IsValidHtmlId(id, array), valid) << OCToUtf8(id);
    EXPECT_TRUE(IsValidEmailAddress(L"me@example.org"));
    EXPECT_FALSE(IsValidEmailAddress(L"m<e@example.org"));
    EXPECT_FALSE(IsValidEmailAddress(L"me@example"));
}

TEST(WebTextTest, MimeTypesAndExtensionClasses)
{
    std::wstring mime;
    EXPECT_TRUE(GetMimeTypeForExtension(L"MP3", mime));
    EXPECT_EQ(mime, L"audio/mpeg");
    EXPECT_FALSE(GetMimeTypeForExtension(L"txt", mime));
    EXPECT_EQ(mime, L"text/plain");
    EXPECT_TRUE(GetMimeTypeForPath(L"media/a.b/Clip.MOV", mime));
    EXPECT_EQ(mime, L"video/quicktime");
    EXPECT_FALSE(GetMimeTypeForPath(L"media.mov/clip", mime));
    EXPECT_TRUE(IsWebPageExtension(L"HTM"));
    EXPECT_FALSE(IsWebPageExtension(L"jpg"));
    EXPECT_TRUE(IsAudioExtension(L"midi"));
    EXPECT_FALSE(IsMediaExtension(L"midi"));
    EXPECT_TRUE(IsVideoExtension(L"swf"));
    EXPECT_TRUE(IsRealMediaExtension(L"rm"));
    EXPECT_TRUE(IsQuickTimeExtension(L"qt"));
}

TEST(WebTextTest, LinkUrlsRefuseActiveSchemes)
{
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"javascript:alert(1)", L"#"},
        {L" JaVa\tScript:alert(1)", L"#"},
        {L"data:text/html,<b>", L"#"},
        {L"vbscript:x", L"#"},
        {L"http://example.org/a b?q=\"x\"", L"http://example.org/a%20b?q=%22x%22"},
        {L"page1.html#top", L"page1.html#top"},
        {L"mailto:me@example.org", L"mailto:me@example.org"},
        {L"caf\u00E9.html?a=1&b=2", L"caf%C3%A9.html?a=1&amp;b=2"},
        {L"x' onmouseover='y", L"x%27%20onmouseover=%27y"},
    };
    for (const auto& [url, expected] : cases)
        EXPECT_EQ(EscapeUrlAttribute(url), expected) << OCToUtf8(url);
    EXPECT_EQ(EncodeUrlPathSegment(L"a b/\u00E9"), L"a%20b%2F%C3%A9");
}

TEST(WebTextTest, SmallFormatters)
{
    std::tm time{};
    time.tm_mday = 5;
    time.tm_mon = 2;
    time.tm_year = 126;
    time.tm_hour = 7;
    time.tm_min = 8;
    time.tm_sec = 9;
    EXPECT_EQ(FormatHttpDate(time), L"05 Mar 2026 07:08:09 GMT");
    std::vector<std::wstring> parts{L"old"};
    SplitString(L",a,,b;c,", L",;", parts);
    EXPECT_EQ(parts, (std::vector<std::wstring>{L"a", L"b", L"c"}));
    EXPECT_EQ(JpegQualityFromPercent(0, false), 1);
    EXPECT_EQ(JpegQualityFromPercent(150, false), 100);
    EXPECT_EQ(JpegQualityFromPercent(30, true), 70);
    EXPECT_STREQ(GetCharsetName(1200), L"UTF-8");
    EXPECT_STREQ(GetCharsetName(28605), L"iso-8859-15");
    EXPECT_STREQ(GetGenericFontFamilyName(3), L"Sans-Serif");
    EXPECT_STREQ(GetGenericFontFamilyName(5), L"");
    // Each language is offered once.
    std::set<std::wstring> codes;
    int count = 0;
    for (auto code = GetSiteLanguageCodes(); *code; ++code, ++count)
        codes.insert(*code);
    EXPECT_EQ(codes.size(), static_cast<size_t>(count));
    EXPECT_EQ(count, 14);
    EXPECT_EQ(codes.count(L"es"), 1u);
}

} // namespace

namespace {

TEST(HtmlListStyles, NamesAndPositions)
{
    EXPECT_STREQ(GetListStyleTypeName(4), L"decimal");
    EXPECT_STREQ(GetListStyleTypeName(8), L"lower-roman");
    EXPECT_STREQ(GetListStyleTypeName(9), L"none");
    EXPECT_STREQ(GetListStyleTypeName(-1), L"none");
    EXPECT_STREQ(GetListStylePositionName(1), L"inside");
    EXPECT_STREQ(GetListStylePositionName(0), L"outside");
}

TEST(HtmlListStyles, ListsMapToTheNearestStyle)
{
    using L = HtmlListDescription;
    struct Case {
        L list;
        int style;
    };
    const Case cases[] = {
        {L{}, 0},
        {L{L::kNumbered, 1, {}, {}}, 7},
        {L{L::kNumbered, 4, {}, {}}, 6},
        {L{L::kNumbered, 9, {}, {}}, 4},
        {L{L::kBullet, 0, U"", L"Arial"}, 1},
        {L{L::kBullet, 0, U"\uF0B7", L"Symbol"}, 1},
        {L{L::kBullet, 0, U"\uF0B0", L"SYMBOL"}, 3},
        {L{L::kBullet, 0, U"\uF0A7", L"Wingdings"}, 2},
        {L{L::kBullet, 0, U"\uF06D", L"wingdings"}, 3},
        {L{L::kBullet, 0, U"\uF0A0", L"Wingdings2"}, 2},
        // A symbol code in a font that is not a symbol font: any other character.
        {L{L::kBullet, 0, U"\uF0A7", L"Arial"}, 1},
        {L{L::kBullet, 0, U"\u25AA", L"Arial"}, 2},
        {L{L::kBullet, 0, U"\u25CB", L"Arial"}, 3},
        {L{L::kBullet, 0, U"x", L"Arial"}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetListStyleType(c.list), c.style) << int(c.list.kind) << " " << c.list.numberFormat;
}

} // namespace

namespace {

// Every code page the dialogs offer is one the export can name and write.
TEST(CodePageChoices, EachOfferedCodePageHasItsCharsetAndAConverter)
{
    const std::vector<CodePageChoice>& choices = GetCodePageChoices();
    ASSERT_EQ(choices.size(), 24u);
    EXPECT_EQ(choices.front().label, L"UTF-8 (Default)");
    EXPECT_EQ(choices.front().codePage, 65001);
    EXPECT_EQ(choices[1].codePage, 28591);
    EXPECT_EQ(choices[10].label, L"ISO 8859-15 (Latin 9)");
    EXPECT_EQ(choices.back().label, L"Traditional Chinese (Big5)");
    for (const CodePageChoice& choice : choices) {
        SCOPED_TRACE(choice.label);
        if (choice.codePage != 65001) {
            EXPECT_NE(std::wstring(GetCharsetName(choice.codePage)), L"UTF-8");
            EXPECT_NE(OCCodePage::ConversionName(choice.codePage), nullptr);
            EXPECT_TRUE(CodePageHoldsChar(choice.codePage, L'A'));
        }
    }
}

} // namespace
