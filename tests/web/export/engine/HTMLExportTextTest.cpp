// Text frames published as text: columns and chains where the frame has
// them, styles shared through the site style sheet, links in text as
// anchors with checked addresses, hostile text escaped, and the text where
// the program draws it.
#include "SiteFixture.h"

#include "document/Spread.h"
#include "objects/text/Frame.h"
#include "platform/kernel/CVariant.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphAtts.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CNoteAtts.h"
#include "platform/story/CFactory.h"
#include "platform/story/CRoot.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CParaAttsDelta.h"
#include "platform/story/CStory.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "text/LineAtt.h"
#include "support/Browser.h"
#include "support/TempDir.h"
#include "objects/text/StoryRootScope.h"
#include "text/GlyphObject.h"
#include "text/StoryRoot.h"
#include "text/HyperLinkAttProxy.h"
#include "attributes/WebExportInfo.h"
#include "attributes/WebOutputFile.h"
#include "objects/pictures/BitmapObject.h"
#include "platform/common/OCStringConv.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/graphics/pictures/CLtBitmap.h"
#include "platform/graphics/pictures/PictureCodecs.h"
#include "web/site/walk/WebFileUpdateVisitor.h"
#include "web/export/resources/FileResource.h"
#include "web/export/resources/ResourceOutputPair.h"
#include "web/export/engine/SitePublisher.h"

#include <cairo.h>
#include "web/site/htmlcompat/HtmlTextCompatibility.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <regex>

namespace fs = std::filesystem;

namespace {

Frame* AddFrame(Spread& page, const CRect& rect, const std::wstring& text)
{
    auto* frame = new Frame;
    frame->InitialiseInRect(rect);
    frame->GetOrCreateLayout();
    frame->SetText(text);
    page.AppendChild(frame);
    return frame;
}

void LinkText(Frame& frame, size_t start, size_t end, int32_t type, const std::wstring& address,
          const std::wstring& target = {})
{
    Story::CGlyphAttsDelta delta;
    delta.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(type, address, target));
    frame.GetStory(0)->ApplyDelta(start, end, delta);
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The class names given to the character runs of a page, in order.
std::vector<std::string> SpanClasses(const std::string& page)
{
    std::vector<std::string> names;
    const std::regex span("<span class=\"([^\"]+)\">");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), span); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

// Sets paragraph values on the paragraph that holds the offset.
void SetPara(Frame& frame, size_t paragraph, std::vector<std::pair<int, CVariant>> values,
             const Story::CLineAtt* ruleAbove = nullptr, const Story::CLineAtt* ruleBelow = nullptr)
{
    Story::CStory& story = *frame.GetStory(0);
    Story::CParaAttsDelta change;
    for (const auto& [number, value] : values)
        change.Add(number, value);
    if (ruleAbove)
        change.AddAtt(Story::ParaAttNo::kRuleAbove, ruleAbove);
    if (ruleBelow)
        change.AddAtt(Story::ParaAttNo::kRuleBelow, ruleBelow);
    const size_t start = story.GetParagraphs()[paragraph].start;
    story.ApplyDelta(start, start, change);
}

CVariant Int(int value)
{
    return CVariant(int32_t(value));
}

CVariant Text(const wchar_t* value)
{
    return CVariant(std::wstring(value));
}

// A frame that holds a bit of every paragraph layout: a right tab with dot
// leaders, a rule below, a list whose numbers HTML cannot write ("1)"), a
// bullet list HTML can, and an indented paragraph with space before it.
Frame* AddLayoutFrame(Spread& page, const CRect& rect)
{
    Frame* frame = AddFrame(page, rect,
                            L"Contents\tpage 4\nSummary\nFirst item\nSecond item\nA bullet\nAnother\nIndented text");
    using namespace Story::ParaAttNo;
    SetPara(*frame, 0, {{kTabs, Text(L"200000:R:.")}});
    const OrvelGDI::CFillSolid black(OrvelGDI::CRGBColour(0));
    Kernel::CPtr<LineAtt> rule(new LineAtt(OrvelGDI::CLineStyleSolid(1500), &black, 0, 0, LineAtt::Column, 1500, 1500));
    SetPara(*frame, 1, {{kSpaceAfter, Int(6000)}}, nullptr, rule.get());
    for (size_t p : {2, 3})
        SetPara(*frame, p, {{kListType, Int(Story::CParaAtts::kNumberedList)}, {kListSuffix, Text(L")")}});
    for (size_t p : {4, 5})
        SetPara(*frame, p, {{kListType, Int(Story::CParaAtts::kBulletList)}});
    SetPara(*frame, 6, {{kSpaceBefore, Int(9000)}, {kLeftIndent, Int(20000)}});
    return frame;
}

} // namespace

TEST(HTMLExportText, ListsTabLeadersAndRulesArePublished)
{
    SiteFixture site;
    vt::test::TempDir dir;
    AddLayoutFrame(*site.pages[0], CRect(30000, 300000, 400000, 445000));
    // Numbers HTML writes as they are, from where the list starts.
    // The first item's first line also has a tab with leaders.
    Frame* roman = AddFrame(*site.pages[1], CRect(30000, 30000, 400000, 200000), L"Three\tp. 7\nFour\nDash");
    for (size_t p : {0, 1})
        SetPara(*roman, p, {{Story::ParaAttNo::kListType, Int(Story::CParaAtts::kNumberedList)},
                            {Story::ParaAttNo::kListNumbers, Int(1)}, {Story::ParaAttNo::kListStart, Int(3)}});
    SetPara(*roman, 0, {{Story::ParaAttNo::kTabs, Text(L"200000:R:.")}});
    SetPara(*roman, 2, {{Story::ParaAttNo::kListType, Int(Story::CParaAtts::kBulletList)},
                        {Story::ParaAttNo::kListBullet, Text(L"<->")}});

    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const std::string text = home.substr(home.find("vt-text"));
    // The leader dots fill the tab before the right-aligned page number.
    std::smatch tab;
    ASSERT_TRUE(std::regex_search(text, tab, std::regex("Contents</span><span class=\"vt-tab [^\"]+\" "
                                                        "style=\"width:([0-9.]+)px\">(\\.+)</span>")))
        << text;
    EXPECT_GT(std::stod(tab[1]), 100);
    EXPECT_GT(tab[2].length(), 20u);
    EXPECT_EQ(Count(text, "class=\"vt-rule\""), 1u) << text;
    // "1)" and "2)" as drawn, the bullets as one HTML list.
    EXPECT_NE(text.find(">1)</span>"), std::string::npos) << text;
    EXPECT_NE(text.find(">2)</span>"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "<ul class=\"vt-list\">"), 1u);
    EXPECT_EQ(Count(text, "<li class="), 2u);
    EXPECT_EQ(text.find("<ol"), std::string::npos);

    const std::string second = ReadText(dir.Path() / "page2.html");
    EXPECT_EQ(Count(second, "<ol class=\"vt-list\">"), 1u) << second;
    EXPECT_NE(second.find("value=\"3\">"), std::string::npos) << second;
    EXPECT_NE(second.find("value=\"4\">"), std::string::npos) << second;
    ASSERT_TRUE(std::regex_search(second, tab, std::regex("Three</span><span class=\"vt-tab [^\"]+\" "
                                                          "style=\"width:[0-9.]+px\">(\\.+)</span>")))
        << second;
    EXPECT_GT(tab[1].length(), 20u) << "a list item's first line keeps its leaders";
    EXPECT_NE(second.find(">&lt;-&gt;</span>"), std::string::npos) << "a bullet HTML has not is drawn, escaped";
    const std::string css = ReadText(dir.Path() / "vtstyles.css");
    EXPECT_NE(css.find("list-style-type:upper-roman"), std::string::npos);
    EXPECT_NE(css.find("list-style-type:disc"), std::string::npos);
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html", dir.Path() / "page2.html"}), "");
}

TEST(HTMLExportText, ListsMadeHtmlCompatibleArePublishedAsHtmlLists)
{
    SiteFixture site;
    vt::test::TempDir dir;
    Frame* frame = AddLayoutFrame(*site.pages[0], CRect(30000, 300000, 400000, 445000));
    // A bullet no list style draws, in the last paragraph.
    SetPara(*frame, 6, {{Story::ParaAttNo::kListType, Int(Story::CParaAtts::kBulletList)},
                        {Story::ParaAttNo::kListBullet, Text(L"<->")}});
    ASSERT_TRUE(MakeTextFrameHtmlCompatible(&site.doc, frame));

    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const std::string text = home.substr(home.find("vt-text"));
    EXPECT_EQ(text.find(">1)</span>"), std::string::npos) << "no number is drawn: " << text;
    EXPECT_EQ(text.find("&lt;-&gt;"), std::string::npos) << "no bullet is drawn: " << text;
    EXPECT_EQ(Count(text, "<ol class=\"vt-list\">"), 1u) << text;
    EXPECT_EQ(Count(text, "<li class="), 5u) << text;
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

TEST(HTMLExportText, LinksInTextBecomeAnchorsWithCheckedAddresses)
{
    SiteFixture site;
    vt::test::TempDir dir;
    const std::wstring text = L"Visit our shop, mail us, see page two, or run this.";
    Frame* frame = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 150000), text);
    const auto at = [&](const wchar_t* word) { return text.find(word); };
    LinkText(*frame, at(L"our shop"), at(L"our shop") + 8, Story::CHyperLinkAtt::kURL,
         L"https://example.org/shop?a=1&b=\"x\"", L"_blank");
    LinkText(*frame, at(L"mail us"), at(L"mail us") + 7, Story::CHyperLinkAtt::kEmail, L"info@example.org");
    LinkText(*frame, at(L"page two"), at(L"page two") + 8, Story::CHyperLinkAtt::kPage, L"1");
    LinkText(*frame, at(L"run this"), at(L"run this") + 8, Story::CHyperLinkAtt::kURL, L"javascript:alert(1)");

    const PublishResult result = PublishSiteToFolder(&site.doc, dir.Path(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const std::string div = home.substr(home.find("vt-text"));
    EXPECT_NE(div.find("<a href=\"https://example.org/shop?a=1&amp;b=%22x%22\" target=\"_blank\" rel=\"noopener\">"),
              std::string::npos)
        << div;
    EXPECT_NE(div.find("<a href=\"mailto:info@example.org\">"), std::string::npos) << div;
    EXPECT_NE(div.find("<a href=\"page2.html\">"), std::string::npos) << div;
    // The script address is dropped, its text kept, and the user is told.
    EXPECT_EQ(home.find("javascript"), std::string::npos);
    EXPECT_NE(div.find("run this"), std::string::npos);
    EXPECT_EQ(Count(div.substr(0, div.find("</div>")), "<a "), 3u);
    EXPECT_EQ(Count(div.substr(0, div.find("</div>")), "</a>"), 3u);
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

TEST(HTMLExportText, FilesThatTextLinksToArePublishedInsideTheSite)
{
    SiteFixture site;
    vt::test::TempDir dir;
    const fs::path source = dir / "Price list.pdf";
    vt::test::WriteFileBytes(source, "%PDF-1.4 prices");
    Kernel::CPtr<FileResource> resource(new FileResource);
    ASSERT_TRUE(resource->Create(source, true));
    const std::wstring text = L"Download the prices or the escape.";
    Frame* frame = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 150000), text);
    struct TextFileLink {
        const wchar_t* words;
        const wchar_t* folder;
    };
    for (const TextFileLink& l : {TextFileLink{L"the prices", L"files/"}, TextFileLink{L"the escape", L"../../"}}) {
        WebOutputFile output;
        output.SetSavedPath(l.folder);
        Kernel::CPtr<HyperLinkAttProxy> link(new HyperLinkAttProxy(HyperLinkAttProxy::kLinkFile));
        link->SetFile(ResourceOutputPair(resource, &output));
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, link.get());
        const size_t at = text.find(l.words);
        frame->GetStory(0)->ApplyDelta(at, at + std::wcslen(l.words), delta);
    }
    const fs::path out = dir.Path() / "site";
    const PublishResult result = PublishSiteToFolder(&site.doc, out, site.settings);
    ASSERT_TRUE(result.exported);
    EXPECT_EQ(vt::test::ReadFileBytes(out / "files" / "Price list.pdf"), "%PDF-1.4 prices");
    const std::string home = ReadText(out / "index.html");
    EXPECT_NE(home.find("<a href=\"files/Price%20list.pdf\">"), std::string::npos) << home;
    EXPECT_FALSE(fs::exists(dir.Path().parent_path() / "Price list.pdf")) << "the escaping folder stays inside";
    std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(out)) << "nothing outside the site";
    EXPECT_EQ(RunHtmlChecker({out / "index.html"}), "");
}

TEST(HTMLExportText, AnchorsInTextAreLinkTargets)
{
    SiteFixture site;
    vt::test::TempDir dir;
    Frame* from = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 150000), L"To the prices");
    LinkText(*from, 7, 13, Story::CHyperLinkAtt::kAnchor, L"1#prices");
    Frame* to = AddFrame(*site.pages[1], CRect(150000, 30000, 600000, 150000), L"Prices here");
    ASSERT_TRUE(to->GetStory(0)->InsertPlaceHolder(0, new Story::CGlyphAnchor(L"prices")));
    // A second anchor of the same name on the page is left out, not doubled.
    ASSERT_TRUE(to->GetStory(0)->InsertPlaceHolder(7, new Story::CGlyphAnchor(L"prices")));

    const PublishResult result = PublishSiteToFolder(&site.doc, dir.Path(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    EXPECT_NE(home.find("<a href=\"page2.html#prices\">"), std::string::npos) << home;
    const std::string second = ReadText(dir.Path() / "page2.html");
    EXPECT_EQ(Count(second, "<a id=\"prices\"></a>"), 1u) << second;
    EXPECT_NE(second.find("Prices"), std::string::npos);
    EXPECT_EQ(second.find("\xEF\xBF\xBC"), std::string::npos) << "the object character is not text";
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html", dir.Path() / "page2.html"}), "");
}

// Footnotes placed in a frame's column are published where the program
// places them, under their separator, with their mark and their own links.
TEST(HTMLExportText, FootnotesArePublishedAtTheFootOfTheirColumn)
{
    // The document's stories: a note's body lives in the root with the text.
    StoryRoot root(nullptr, nullptr);
    SiteFixture site;
    site.doc.SetStoryRoot(&root);
    const StoryRootScope scope(&root);
    vt::test::TempDir dir;
    Frame* frame = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 330000), L"Noted text");
    Story::CStory& story = *frame->GetStory(0);
    ASSERT_EQ(story.GetRoot(), &root);
    Kernel::CPtr<Story::CStory> body = root.GetFactory()->NewStory();
    root.Append(body.get());
    body->SetText(L"See <the> source");
    Story::CGlyphAttsDelta link;
    link.AddAtt(Story::GlyphAttNo::kHyperlink, new Story::CHyperLinkAtt(Story::CHyperLinkAtt::kURL, L"https://example.org/"));
    body->ApplyDelta(10, 16, link);
    ASSERT_TRUE(story.InsertPlaceHolder(5, new Story::CGlyphNote(Story::CNoteAtts::kFootnote, body.get())));

    const PublishResult result = PublishSiteToFolder(&site.doc, dir.Path(), site.settings);
    ASSERT_TRUE(result.exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const size_t note = home.find("<div class=\"vt-col vt-note\"");
    ASSERT_NE(note, std::string::npos) << home;
    EXPECT_NE(home.find("<span class=\"vt-note-mark\">1</span>", note), std::string::npos) << home;
    EXPECT_NE(home.find("See &lt;the&gt;", note), std::string::npos) << "escaped like all text";
    EXPECT_NE(home.find("<a href=\"https://example.org/\"", note), std::string::npos);
    const size_t rule = home.find("<div class=\"vt-note-rule\"");
    ASSERT_NE(rule, std::string::npos) << "the frame's notes have a separator";
    EXPECT_LT(rule, note);
    EXPECT_NE(ReadText(dir.Path() / "vtstyles.css").find(".vt-note-rule{"), std::string::npos);
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

TEST(HTMLExportText, HostileTextIsEscapedAndPagesShareOneStyleSheet)
{
    SiteFixture site;
    vt::test::TempDir dir;
    const std::wstring hostile = L"</script><script>alert(\"x\")</script> it's <b>&amp;\nNext";
    Frame* first = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 150000), hostile);
    Story::CGlyphAttsDelta look;
    look.Add(Story::GlyphAttNo::kItalic, CVariant(int32_t(1)));
    look.Add(Story::GlyphAttNo::kFontName, CVariant(std::wstring(L"Evil\"}body{display:none}</style>")));
    first->GetStory(0)->ApplyDelta(0, 9, look);
    AddFrame(*site.pages[1], CRect(150000, 30000, 600000, 150000), L"Plain words");
    AddFrame(*site.pages[1], CRect(150000, 300000, 600000, 400000), L"Next");

    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    EXPECT_EQ(home.find("<script>"), std::string::npos);
    EXPECT_EQ(home.find("</script>"), std::string::npos);
    EXPECT_EQ(home.find("<b>"), std::string::npos);
    EXPECT_NE(home.find("&lt;/script&gt;"), std::string::npos) << home;
    EXPECT_NE(home.find("&amp;amp;"), std::string::npos) << home;
    const std::string css = ReadText(dir.Path() / "vtstyles.css");
    EXPECT_EQ(css.find("</style>"), std::string::npos) << css;
    EXPECT_EQ(css.find("\"}body{"), std::string::npos) << css;

    // The plain look of page two and of "Next" on page one is one class, and
    // each class is in the style sheet once.
    const std::string second = ReadText(dir.Path() / "page2.html");
    const std::vector<std::string> ones = SpanClasses(home);
    const std::vector<std::string> twos = SpanClasses(second);
    ASSERT_FALSE(ones.empty());
    ASSERT_EQ(twos.size(), 2u);
    EXPECT_EQ(twos[0], twos[1]);
    EXPECT_EQ(ones.back(), twos[0]);
    EXPECT_NE(ones.front(), ones.back());
    for (const std::string& name : {ones.front(), twos[0]})
        EXPECT_EQ(Count(css, "." + name + "{"), 1u) << name << "\n" << css;
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html", dir.Path() / "page2.html"}), "");
}

TEST(HTMLExportText, ColumnsAndChainedFramesEachShowTheirOwnPart)
{
    SiteFixture site;
    vt::test::TempDir dir;
    std::wstring words;
    for (int i = 0; i < 60; ++i)
        words += L"word" + std::to_wstring(i) + L" ";
    Frame* columns = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 120000), words);
    columns->SetColumnCount(2);
    Frame* next = AddFrame(*site.pages[0], CRect(150000, 300000, 600000, 400000), L"");
    ASSERT_TRUE(columns->LinkTo(next));

    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const size_t one = home.find("vt-text");
    const size_t two = home.find("vt-text", one + 1);
    ASSERT_NE(two, std::string::npos) << home;
    const std::string firstFrame = home.substr(one, two - one);
    const std::string secondFrame = home.substr(two);
    // Two columns side by side in the first frame, the rest in the second.
    const std::regex column("class=\"vt-col\" style=\"left:(-?[0-9.]+)px;top:(-?[0-9.]+)px");
    std::vector<double> lefts;
    for (auto it = std::sregex_iterator(firstFrame.begin(), firstFrame.end(), column); it != std::sregex_iterator(); ++it)
        lefts.push_back(std::stod((*it)[1]));
    ASSERT_EQ(lefts.size(), 2u) << firstFrame;
    EXPECT_GT(lefts[1], lefts[0] + 100);
    EXPECT_NE(firstFrame.find("word0 "), std::string::npos);
    EXPECT_EQ(secondFrame.find("word0 "), std::string::npos);
    EXPECT_NE(secondFrame.find("word59"), std::string::npos) << secondFrame;
    EXPECT_EQ(firstFrame.find("word59"), std::string::npos);
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

namespace {

// The rows of a picture's area that hold dark ink, as bands [first, last].
struct Ink {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    std::vector<std::pair<int, int>> bands;
    std::vector<int> bandLefts;  // the leftmost ink of each band
};

Ink FindInk(const fs::path& png, int x0, int y0, int x1, int y1)
{
    Ink ink;
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(cairo_image_surface_create_from_png(png.c_str()),
                                                                         cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        return ink;
    x1 = std::min(x1, cairo_image_surface_get_width(s.get()));
    y1 = std::min(y1, cairo_image_surface_get_height(s.get()));
    bool inBand = false;
    for (int y = y0; y < y1; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s.get()) +
                                                            y * cairo_image_surface_get_stride(s.get()));
        bool any = false;
        int rowLeft = 1 << 30;
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = row[x];
            // Dark: every channel below the middle.
            if (((p >> 16) & 0xFF) < 128 && ((p >> 8) & 0xFF) < 128 && (p & 0xFF) < 128) {
                any = true;
                rowLeft = std::min(rowLeft, x);
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
        if (any && !inBand) {
            ink.bands.emplace_back(y, y);
            ink.bandLefts.push_back(rowLeft);
        }
        if (any) {
            ink.bands.back().second = y;
            ink.bandLefts.back() = std::min(ink.bandLefts.back(), rowLeft);
        }
        inBand = any;
    }
    return ink;
}

// The ink in the rectangle of the first page, as the program draws it and as
// Chromium shows the site published to `dir`/site.
bool InkOfHomePage(SiteFixture& site, const fs::path& chromium, const fs::path& dir, const CRect& rect, Ink& program,
                   Ink& browser)
{
    const fs::path drawn = dir / "drawn.png";
    const fs::path shot = dir / "shot.png";
    if (!DrawPageToPng(*site.pages[0], drawn) ||
        !vt::test::BrowserScreenshot(chromium, dir / "site" / "index.html", 800, 600, shot))
        return false;
    const int x0 = rect.left / 750, y0 = rect.top / 750, x1 = rect.right / 750 + 1, y1 = rect.bottom / 750 + 1;
    program = FindInk(drawn, x0, y0, x1, y1);
    browser = FindInk(shot, x0, y0, x1, y1);
    return true;
}

} // namespace

// Glyphs are smoothed differently by the browser and by the program, and
// fonts hint differently, so pixels are not compared one by one: the boxes
// are. The text must cover the same area within 3 pixels on the left, top
// and bottom and 12 on the right (browser advances round differently over a
// line), and fall into the same number of lines, each within 3 pixels of
// where the program puts it.
TEST(HTMLExportText, ChromiumShowsTheTextWhereTheProgramDrawsIt)
{
    const fs::path chromium = vt::test::FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
    SiteFixture site;
    vt::test::TempDir dir;
    // On a free part of the page: a frame of three wrapped lines and a short paragraph.
    const CRect rect(30000, 330000, 330000, 440000);
    Frame* frame = AddFrame(*site.pages[0], rect,
                            L"The quick brown fox jumps over the lazy dog and keeps on running.\nEnd.");
    Story::CGlyphAttsDelta bold;
    bold.Add(Story::GlyphAttNo::kBold, CVariant(int32_t(1)));
    frame->GetStory(0)->ApplyDelta(4, 9, bold);
    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir / "site", site.settings).exported);
    ASSERT_NE(ReadText(dir / "site" / "index.html").find("keeps on running."), std::string::npos) << "not text";

    Ink program, browser;
    ASSERT_TRUE(InkOfHomePage(site, chromium, dir.Path(), rect, program, browser));
    ASSERT_GE(program.bands.size(), 2u) << "the program drew no text";
    EXPECT_NEAR(browser.left, program.left, 3);
    EXPECT_NEAR(browser.top, program.top, 3);
    EXPECT_NEAR(browser.bottom, program.bottom, 3);
    EXPECT_NEAR(browser.right, program.right, 12);
    ASSERT_EQ(browser.bands.size(), program.bands.size());
    for (size_t i = 0; i < program.bands.size(); ++i)
        EXPECT_NEAR(browser.bands[i].first, program.bands[i].first, 3) << "line " << i;
}

// Paragraph spacing, indents, rules, tab leaders and list markers put every
// line where the program draws it.
TEST(HTMLExportText, ChromiumShowsParagraphLayoutWhereTheProgramDrawsIt)
{
    const fs::path chromium = vt::test::FindChromium();
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed (scripts/install-deps.sh installs it)";
    SiteFixture site;
    vt::test::TempDir dir;
    const CRect rect(30000, 300000, 400000, 445000);
    AddLayoutFrame(*site.pages[0], rect);
    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir / "site", site.settings).exported);
    Ink program, browser;
    ASSERT_TRUE(InkOfHomePage(site, chromium, dir.Path(), rect, program, browser));
    // Seven lines and the rule.
    ASSERT_EQ(program.bands.size(), 8u) << "the program drew something else";
    ASSERT_EQ(browser.bands.size(), program.bands.size());
    EXPECT_NEAR(browser.right, program.right, 3) << "the page number stands at the tab stop";
    for (size_t i = 0; i < program.bands.size(); ++i) {
        EXPECT_NEAR(browser.bands[i].first, program.bands[i].first, 3) << "line " << i;
        EXPECT_NEAR(browser.bands[i].second, program.bands[i].second, 3) << "line " << i;
        // The browser puts an HTML list's bullet beside the text, where its
        // own style says; the text itself starts where the program's does.
        if (i != 5 && i != 6) {
            EXPECT_NEAR(browser.bandLefts[i], program.bandLefts[i], 3) << "line " << i;
        }
    }
}

TEST(HTMLExportText, RaisedLoweredAndCapitalTextKeepsItsLook)
{
    SiteFixture site;
    vt::test::TempDir dir;
    Frame* frame = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 150000), L"E=mc2 H2O caps Small");
    struct Case {
        size_t start, end;
        int key, value;
        std::string text, css;
    };
    const Case cases[] = {
        {4, 5, Story::GlyphAttNo::kPosition, Story::CGlyphAtts::kSuperscript, "2",
         "font-size:9.328px;color:#000000;vertical-align:5.28px;"},
        {7, 8, Story::GlyphAttNo::kPosition, Story::CGlyphAtts::kSubscript, "2",
         "font-size:9.328px;color:#000000;vertical-align:-2.24px;"},
        {10, 14, Story::GlyphAttNo::kCaps, Story::CGlyphAtts::kAllCaps, "caps", ";text-transform:uppercase;"},
        {15, 20, Story::GlyphAttNo::kCaps, Story::CGlyphAtts::kSmallCaps, "Small", ";font-variant:small-caps;"},
    };
    for (const Case& c : cases) {
        Story::CGlyphAttsDelta look;
        look.Add(c.key, CVariant(int32_t(c.value)));
        frame->GetStory(0)->ApplyDelta(c.start, c.end, look);
    }
    ASSERT_TRUE(PublishSiteToFolder(&site.doc, dir.Path(), site.settings).exported);
    const std::string home = ReadText(dir.Path() / "index.html");
    const std::string css = ReadText(dir.Path() / "vtstyles.css");

    // Each piece in its own span, whose class carries the look.
    std::vector<std::pair<std::string, std::string>> spans;
    const std::regex span("<span class=\"([^\"]+)\">([^<]*)</span>");
    for (auto it = std::sregex_iterator(home.begin(), home.end(), span); it != std::sregex_iterator(); ++it)
        spans.emplace_back((*it)[1], (*it)[2]);
    const std::vector<std::string> texts = {"E=mc", "2", " H", "2", "O ", "caps", " ", "Small"};
    ASSERT_EQ(spans.size(), texts.size()) << home;
    const size_t at[] = {1, 3, 5, 7};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& [name, text] = spans[at[i]];
        EXPECT_EQ(text, cases[i].text);
        const size_t rule = css.find("." + name + "{");
        ASSERT_NE(rule, std::string::npos) << name;
        EXPECT_NE(css.substr(rule, css.find('}', rule) - rule + 1).find(cases[i].css), std::string::npos)
            << css.substr(rule, css.find('}', rule) - rule + 1);
    }
    // Plain text carries none of it.
    const size_t plain = css.find("." + spans[0].first + "{");
    const std::string plainRule = css.substr(plain, css.find('}', plain) - plain);
    for (const char* none : {"vertical-align", "text-transform", "font-variant"})
        EXPECT_EQ(plainRule.find(none), std::string::npos) << plainRule;
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "index.html"}), "");
}

TEST(HTMLExportText, PicturesInTheLineArePublishedInTheTextAndListedByTheFileWalk)
{
    // The document's stories, which the file walk reads (it outlives the document).
    StoryRoot root(nullptr, nullptr);
    SiteFixture site;
    site.doc.SetStoryRoot(&root);
    const StoryRootScope scope(&root);
    vt::test::TempDir dir;
    site.settings.pictures.useOriginalNames = true;
    // A PNG of its own name, copied as it is; a second one the user placed.
    OrvelGDI::CLtBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(16, 8, 24, OrvelGDI::CLtBitmap::kOrderRGB));
    const std::string png = OrvelGDI::PictureCodecs::Write(bitmap, OrvelGDI::PictureFormat::kPNG);
    std::ofstream(dir.Path() / "icon.png", std::ios::binary) << png;
    Frame* frame = AddFrame(*site.pages[0], CRect(150000, 30000, 600000, 150000), L"Look  and  here");
    auto place = [&](size_t at, const wchar_t* name) {
        Kernel::CPtr<OrvelGDI::BitmapResource> resource(new OrvelGDI::BitmapResource);
        EXPECT_TRUE(resource->Create(dir.Path() / "icon.png", true));
        auto object = std::make_unique<BitmapObject>(resource.get());
        object->InitialiseInRect(CRect(0, 0, 12000, 6000));
        object->SetObjectName(name);
        DrawObject* held = object.get();
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(object), &site.doc));
        AnchoredObjectSettings settings;
        settings.isFloating = false;
        glyph->SetSettings(settings);
        EXPECT_TRUE(frame->GetStory(0)->InsertPlaceHolder(at, glyph.get()));
        return held;
    };
    place(5, L"An \"icon\"");
    DrawObject* placed = place(11, L"Placed");
    WebExportInfo* own = placed->GetWebExportInfo(true);
    own->webPictureOption = WebExportInfo::kUserName;
    own->GetOutputFile().SetSavedPath(L"text pictures/");
    own->GetOutputFile().SetFileName(L"placed.png");

    const PublishResult result = PublishSiteToFolder(&site.doc, dir.Path() / "site", site.settings);
    ASSERT_TRUE(result.exported);
    const std::set<std::wstring> written(result.writtenFiles.begin(), result.writtenFiles.end());
    EXPECT_EQ(written, FilesBelow(dir.Path() / "site"));
    const std::string page = ReadText(dir.Path() / "site" / "index.html");
    std::smatch first;
    ASSERT_TRUE(std::regex_search(page, first,
                                  std::regex("Look </span><img src=\"vtimages/icon.png\" alt=\"An &quot;icon&quot;\" "
                                             "style=\"display:inline;width:([0-9.]+)px;height:([0-9.]+)px;"
                                             "vertical-align:-?[0-9.]+px\">")))
        << page;
    // The picture keeps its shape.
    EXPECT_NEAR(std::stod(first[1]), 2 * std::stod(first[2]), 0.1);
    EXPECT_NE(page.find("<img src=\"text%20pictures/placed.png\""), std::string::npos) << page;
    EXPECT_EQ(vt::test::ReadFileBytes(dir.Path() / "site" / "vtimages" / "icon.png"), png);

    WebFileUpdateVisitor walk(&site.doc);
    walk.SetPictureOptions(site.settings.pictures);
    ASSERT_EQ(walk.Run(), 0);
    std::set<std::wstring> listed;
    for (const auto& entry : walk.GetItems())
        if (entry.item->GetKind() == WebFileTreeItem::Kind::kGlyphObject)
            listed.insert(entry.folder.empty() ? L"vtimages/" + entry.item->GetDisplayText()
                                               : entry.folder + entry.item->GetDisplayText());
    EXPECT_EQ(listed, (std::set<std::wstring>{L"vtimages/icon.png", L"text pictures/placed.png"}));
    for (const std::wstring& path : listed)
        EXPECT_TRUE(written.count(path)) << OCToUtf8(path);
    EXPECT_EQ(RunHtmlChecker({dir.Path() / "site" / "index.html"}), "");
}
